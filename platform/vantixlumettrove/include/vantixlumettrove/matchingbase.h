#pragma once

#include <vantixlumettrove/toolbase.h>

namespace Plugin {
namespace VantixLumetTrove {

class MatchingBase : public ToolBase
{
public:
    MatchingBase();
    ~MatchingBase() override;

};

} // namespace VantixLumetTrove
} // namespace Plugin
