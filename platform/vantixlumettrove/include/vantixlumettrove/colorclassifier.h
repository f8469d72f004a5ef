#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class ColorClassifier : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ColorClassifier)

public:
    ColorClassifier();
    ~ColorClassifier() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
