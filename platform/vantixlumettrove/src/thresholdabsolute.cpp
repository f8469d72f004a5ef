/*
 * Keeps the gray limits of an absolute threshold as one settings value, read and replaced as a
 * whole with each access noted first.
 */
#include <vantixlumettrove/thresholdabsolute.h>

namespace Plugin {
namespace VantixLumetTrove {

bool operator==(const ThresholdAbsoluteSettings& a, const ThresholdAbsoluteSettings& b)
{
    return a.minGray == b.minGray && a.maxGray == b.maxGray;
}

ThresholdAbsolute::ThresholdAbsolute()
    : m_settings(this, ThresholdAbsoluteSettings())
{ }

ThresholdAbsolute::~ThresholdAbsolute() = default;

GenICam::gcstring ThresholdAbsolute::getTitle() const
{
    return "Absolute Thresholding Basic";
}

ThresholdAbsoluteSettings ThresholdAbsolute::settings() const
{
    noteAccess();
    return m_settings.get();
}

// Both limits change in one set call; a minGray above maxGray is not rejected here.
void ThresholdAbsolute::setSettings(const ThresholdAbsoluteSettings& settings)
{
    noteAccess();
    m_settings.set(settings);
}

} // namespace VantixLumetTrove
} // namespace Plugin
