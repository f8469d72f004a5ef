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
};

} // namespace VantixLumetTrove
} // namespace Plugin
