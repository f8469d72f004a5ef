#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class ThresholdAbsolute : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ThresholdAbsolute)

public:
    ThresholdAbsolute();
    ~ThresholdAbsolute() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
