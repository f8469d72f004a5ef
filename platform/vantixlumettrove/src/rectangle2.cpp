/*
 * Holds a rectangle as centre, two full lengths and an angle kept in [0, 360), so that equal
 * directions compare equal.
 */
#include <vantixlumettrove/rectangle2.h>

#include <cmath>

namespace Plugin {
namespace VantixLumetTrove {

Rectangle2::Rectangle2(double rowCenter, double columnCenter, double angleDeg, double fullLength1, double fullLength2)
    : m_rowCenter(rowCenter)
    , m_columnCenter(columnCenter)
    , m_fullLength1(fullLength1)
    , m_fullLength2(fullLength2)
{
    setAngleDeg(angleDeg);
}

// 450 becomes 90; -90 stays -90 after fmod and becomes 270 by adding 360. NaN and infinity become
// 0.
void Rectangle2::setAngleDeg(double degrees)
{
    if (!std::isfinite(degrees))
    {
        m_angleDeg = 0.0;
        return;
    }
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0)
        a += 360.0;
    // fmod of a tiny negative value plus 360 rounds to 360 itself.
    m_angleDeg = a >= 360.0 ? 0.0 : a;
}

// Compares exactly, without tolerance; a NaN centre or length makes a rectangle unequal even to
// itself.
bool operator==(const Rectangle2& a, const Rectangle2& b)
{
    return a.rowCenter() == b.rowCenter() && a.columnCenter() == b.columnCenter() && a.angleDeg() == b.angleDeg()
        && a.fullLength1() == b.fullLength1() && a.fullLength2() == b.fullLength2();
}

} // namespace VantixLumetTrove
} // namespace Plugin
