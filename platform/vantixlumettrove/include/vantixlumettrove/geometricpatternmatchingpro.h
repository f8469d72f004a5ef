#pragma once

#include <vantixlumettrove/matchingbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class GeometricPatternMatchingPro : public MatchingBase
{
    VANTIX_OBJECT_PROTOCOL(GeometricPatternMatchingPro)

public:
    GeometricPatternMatchingPro();
    ~GeometricPatternMatchingPro() override;

    GenICam::gcstring getTitle() const override;

    // The Pro edition: every group of model settings.
    static constexpr MatchingPolicy csm_matchingPolicy{true, true, true, true, true, 0, true};
};

} // namespace VantixLumetTrove
} // namespace Plugin
