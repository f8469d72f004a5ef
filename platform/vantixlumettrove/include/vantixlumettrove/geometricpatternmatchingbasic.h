#pragma once

#include <vantixlumettrove/matchingbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class GeometricPatternMatchingBasic : public MatchingBase
{
    VANTIX_OBJECT_PROTOCOL(GeometricPatternMatchingBasic)

public:
    GeometricPatternMatchingBasic();
    ~GeometricPatternMatchingBasic() override;

    GenICam::gcstring getTitle() const override;

    // The Basic edition: contrast and search angle; scaling and polarity are fixed.
    static constexpr MatchingPolicy csm_matchingPolicy{true, true, false, false, true, 0, false};
};

} // namespace VantixLumetTrove
} // namespace Plugin
