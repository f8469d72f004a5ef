#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class ThresholdAuto : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ThresholdAuto)

public:
    ThresholdAuto();
    ~ThresholdAuto() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
