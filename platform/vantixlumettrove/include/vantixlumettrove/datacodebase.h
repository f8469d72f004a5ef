#pragma once

#include <vantixlumettrove/toolbase.h>

namespace Plugin {
namespace VantixLumetTrove {

class DataCodeBase : public ToolBase
{
public:
    DataCodeBase();
    ~DataCodeBase() override;

};

} // namespace VantixLumetTrove
} // namespace Plugin
