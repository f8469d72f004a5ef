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
};

} // namespace VantixLumetTrove
} // namespace Plugin
