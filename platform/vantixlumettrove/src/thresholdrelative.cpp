/*
 * Keeps filter size, threshold and polarity of a relative threshold as one settings value, read
 * and replaced as a whole with each access noted first.
 */
#include <vantixlumettrove/thresholdrelative.h>

namespace Plugin {
namespace VantixLumetTrove {

// All three must match exactly; the threshold is compared without any tolerance.
bool operator==(const ThresholdRelativeSettings& a, const ThresholdRelativeSettings& b)
{
    return a.filterSize == b.filterSize && a.threshold == b.threshold && a.polarity == b.polarity;
}

ThresholdRelative::ThresholdRelative()
    : m_settings(this, ThresholdRelativeSettings())
{ }

ThresholdRelative::~ThresholdRelative() = default;

GenICam::gcstring ThresholdRelative::getTitle() const
{
    return "Relative Thresholding Basic";
}

ThresholdRelativeSettings ThresholdRelative::settings() const
{
    noteAccess();
    return m_settings.get();
}

void ThresholdRelative::setSettings(const ThresholdRelativeSettings& settings)
{
    noteAccess();
    m_settings.set(settings);
}

} // namespace VantixLumetTrove
} // namespace Plugin
