/*
 * Gives the pro variant of geometric pattern matching its display title; its constructor and
 * destructor add no work of their own.
 */
#include <vantixlumettrove/geometricpatternmatchingpro.h>

namespace Plugin {
namespace VantixLumetTrove {

GeometricPatternMatchingPro::GeometricPatternMatchingPro() = default;
GeometricPatternMatchingPro::~GeometricPatternMatchingPro() = default;

GenICam::gcstring GeometricPatternMatchingPro::getTitle() const
{
    return "Geometric Pattern Matching Pro";
}

} // namespace VantixLumetTrove
} // namespace Plugin
