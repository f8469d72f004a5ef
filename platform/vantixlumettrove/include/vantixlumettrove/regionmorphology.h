#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class RegionMorphology : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(RegionMorphology)

public:
    RegionMorphology();
    ~RegionMorphology() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
