#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class FeatureExtraction : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(FeatureExtraction)

public:
    FeatureExtraction();
    ~FeatureExtraction() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
