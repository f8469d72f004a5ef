#pragma once

#include <vantixlumettrove/toolbase.h>

namespace Plugin {
namespace VantixLumetTrove {

class BarcodeBase : public ToolBase
{
public:
    BarcodeBase();
    ~BarcodeBase() override;

};

} // namespace VantixLumetTrove
} // namespace Plugin
