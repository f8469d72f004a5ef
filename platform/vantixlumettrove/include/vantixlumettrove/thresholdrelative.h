#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class ThresholdRelative : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ThresholdRelative)

public:
    ThresholdRelative();
    ~ThresholdRelative() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
