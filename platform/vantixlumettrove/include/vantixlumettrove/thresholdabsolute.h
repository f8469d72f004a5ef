#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

// Settings of the absolute threshold: the gray range of the output region, both ends included.
struct ThresholdAbsoluteSettings
{
    static constexpr int sm_defaultMinGray = 64;
    static constexpr int sm_defaultMaxGray = 192;

    int minGray = sm_defaultMinGray;
    int maxGray = sm_defaultMaxGray;
};

bool operator==(const ThresholdAbsoluteSettings& a, const ThresholdAbsoluteSettings& b);
inline bool operator!=(const ThresholdAbsoluteSettings& a, const ThresholdAbsoluteSettings& b)
{
    return !(a == b);
}

// Keeps the pixels whose gray value lies within a range.
class ThresholdAbsolute : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(ThresholdAbsolute)

public:
    ThresholdAbsolute();
    ~ThresholdAbsolute() override;

    GenICam::gcstring getTitle() const override;

    virtual ThresholdAbsoluteSettings settings() const;
    virtual void setSettings(const ThresholdAbsoluteSettings& settings);

    // For inspection: the pending and the committed settings, without noting an access.
    const ThresholdAbsoluteSettings& pendingSettings() const { return m_settings.get(); }
    const ThresholdAbsoluteSettings& committedSettings() const { return m_settings.committed(); }

private:
    TransientSetting<ThresholdAbsoluteSettings> m_settings;
};

} // namespace VantixLumetTrove
} // namespace Plugin
