/*
 * Gives the basic variant of geometric pattern matching its display title; its constructor and
 * destructor add no work of their own.
 */
#include <vantixlumettrove/geometricpatternmatchingbasic.h>

namespace Plugin {
namespace VantixLumetTrove {

GeometricPatternMatchingBasic::GeometricPatternMatchingBasic() = default;
GeometricPatternMatchingBasic::~GeometricPatternMatchingBasic() = default;

GenICam::gcstring GeometricPatternMatchingBasic::getTitle() const
{
    return "Geometric Pattern Matching Basic";
}

} // namespace VantixLumetTrove
} // namespace Plugin
