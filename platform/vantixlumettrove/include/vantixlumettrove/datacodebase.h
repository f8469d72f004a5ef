#pragma once

#include <vantixlumettrove/datacodesettings.h>
#include <vantixlumettrove/toolbase.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// Base of the Data Matrix and QR code readers: one settings record, pending until apply().
class DataCodeBase : public ToolBase
{
public:
    explicit DataCodeBase(const DatacodePolicy& policy);
    ~DataCodeBase() override;

    virtual DataCodeSettings settings() const;
    virtual void setSettings(const DataCodeSettings& settings);

    // For inspection: the pending and the committed settings, without noting an access.
    const DataCodeSettings& pendingSettings() const { return m_settings.get(); }
    const DataCodeSettings& committedSettings() const { return m_settings.committed(); }

    // Every setSettings so far: the record received and whether the node's lock was held.
    struct SettingsCall
    {
        DataCodeSettings settings;
        bool locked;
    };
    const std::vector<SettingsCall>& settingsCalls() const { return m_settingsCalls; }
    void clearSettingsCalls() { m_settingsCalls.clear(); }

private:
    TransientSetting<DataCodeSettings> m_settings;
    std::vector<SettingsCall> m_settingsCalls;
};

} // namespace VantixLumetTrove
} // namespace Plugin
