#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

// Settings of the automatic threshold: which part of the image is output.
struct ThresholdAutoSettings
{
    // 0 light, 1 dark.
    static constexpr int sm_defaultPolarity = 1;

    int polarity = sm_defaultPolarity;
};

bool operator==(const ThresholdAutoSettings& a, const ThresholdAutoSettings& b);
inline bool operator!=(const ThresholdAutoSettings& a, const ThresholdAutoSettings& b)
{
    return !(a == b);
}

// Splits the image into its dark and its light part at a threshold found from the image.
class ThresholdAuto : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ThresholdAuto)

public:
    ThresholdAuto();
    ~ThresholdAuto() override;

    GenICam::gcstring getTitle() const override;

    virtual ThresholdAutoSettings settings() const;
    virtual void setSettings(const ThresholdAutoSettings& settings);

    // For inspection: the pending and the committed settings, without noting an access.
    const ThresholdAutoSettings& pendingSettings() const { return m_settings.get(); }
    const ThresholdAutoSettings& committedSettings() const { return m_settings.committed(); }

private:
    TransientSetting<ThresholdAutoSettings> m_settings;
};

} // namespace VantixLumetTrove
} // namespace Plugin
