/*
 * Keeps the settings of the automatic threshold as one value, read and replaced as a whole with
 * each access noted first.
 */
#include <vantixlumettrove/thresholdauto.h>

namespace Plugin {
namespace VantixLumetTrove {

// Polarity alone decides equality; a further field that matters must be added here.
bool operator==(const ThresholdAutoSettings& a, const ThresholdAutoSettings& b)
{
    return a.polarity == b.polarity;
}

ThresholdAuto::ThresholdAuto()
    : m_settings(this, ThresholdAutoSettings())
{ }

ThresholdAuto::~ThresholdAuto() = default;

GenICam::gcstring ThresholdAuto::getTitle() const
{
    return "Auto Thresholding Basic";
}

ThresholdAutoSettings ThresholdAuto::settings() const
{
    noteAccess();
    return m_settings.get();
}

void ThresholdAuto::setSettings(const ThresholdAutoSettings& settings)
{
    noteAccess();
    m_settings.set(settings);
}

} // namespace VantixLumetTrove
} // namespace Plugin
