#pragma once

namespace Plugin {
namespace VantixLumetTrove {

// A rotated rectangle in image pixels: its centre, the angle between the image's horizontal axis
// (pointing right) and its major axis, turning counter-clockwise on the screen, and the full lengths of
// its major and minor axes.
class Rectangle2
{
public:
    Rectangle2() = default;
    Rectangle2(double rowCenter, double columnCenter, double angleDeg, double fullLength1, double fullLength2);

    double rowCenter() const { return m_rowCenter; }
    void setRowCenter(double row) { m_rowCenter = row; }
    double columnCenter() const { return m_columnCenter; }
    void setColumnCenter(double column) { m_columnCenter = column; }
    // Degrees in [0, 360); any other finite value is brought into that range.
    double angleDeg() const { return m_angleDeg; }
    void setAngleDeg(double degrees);
    double fullLength1() const { return m_fullLength1; }
    void setFullLength1(double length) { m_fullLength1 = length; }
    double fullLength2() const { return m_fullLength2; }
    void setFullLength2(double length) { m_fullLength2 = length; }

private:
    double m_rowCenter = 0.0;
    double m_columnCenter = 0.0;
    double m_angleDeg = 0.0;
    double m_fullLength1 = 0.0;
    double m_fullLength2 = 0.0;
};

bool operator==(const Rectangle2& a, const Rectangle2& b);
inline bool operator!=(const Rectangle2& a, const Rectangle2& b)
{
    return !(a == b);
}

} // namespace VantixLumetTrove
} // namespace Plugin
