#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class Calibration : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(Calibration)

public:
    Calibration();
    ~Calibration() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
