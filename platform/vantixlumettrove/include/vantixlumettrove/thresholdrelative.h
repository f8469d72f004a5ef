#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

// Settings of the relative threshold: the mean filter that makes the reference image, the threshold
// relative to it, and the polarity.
struct ThresholdRelativeSettings
{
    static constexpr int sm_minFilterSize = 1;
    static constexpr int sm_maxFilterSize = 501;
    static constexpr int sm_defaultFilterSize = 15;
    static constexpr int sm_minThreshold = 0;
    static constexpr int sm_maxThreshold = 4095;
    static constexpr int sm_defaultThreshold = 12;
    // 0 lighter, 1 darker, 2 similar, 3 darker or lighter.
    static constexpr int sm_defaultPolarity = 1;

    int filterSize = sm_defaultFilterSize;
    int threshold = sm_defaultThreshold;
    int polarity = sm_defaultPolarity;
};

bool operator==(const ThresholdRelativeSettings& a, const ThresholdRelativeSettings& b);
inline bool operator!=(const ThresholdRelativeSettings& a, const ThresholdRelativeSettings& b)
{
    return !(a == b);
}

// Compares the image with a mean-filtered copy of itself.
class ThresholdRelative : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ThresholdRelative)

public:
    ThresholdRelative();
    ~ThresholdRelative() override;

    GenICam::gcstring getTitle() const override;

    virtual ThresholdRelativeSettings settings() const;
    virtual void setSettings(const ThresholdRelativeSettings& settings);

    // For inspection: the pending and the committed settings, without noting an access.
    const ThresholdRelativeSettings& pendingSettings() const { return m_settings.get(); }
    const ThresholdRelativeSettings& committedSettings() const { return m_settings.committed(); }

private:
    TransientSetting<ThresholdRelativeSettings> m_settings;
};

} // namespace VantixLumetTrove
} // namespace Plugin
