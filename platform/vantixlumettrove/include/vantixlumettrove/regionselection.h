#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class RegionSelection : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(RegionSelection)

public:
    RegionSelection();
    ~RegionSelection() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
