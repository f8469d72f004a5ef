#pragma once

#include <vantixlumettrove/barcodesettings.h>
#include <vantixlumettrove/toolbase.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// Base of the barcode readers: one settings record, pending until apply().
class BarcodeBase : public ToolBase
{
public:
    explicit BarcodeBase(const BarcodePolicy& policy);
    ~BarcodeBase() override;

    virtual BarcodeSettings settings() const;
    virtual void setSettings(const BarcodeSettings& settings);
    // Sets the pending type set to the preset (every type except MSI and PharmaCode).
    virtual void resetBarcodeTypes();

    // For inspection: the pending and the committed settings, without noting an access.
    const BarcodeSettings& pendingSettings() const { return m_settings.get(); }
    const BarcodeSettings& committedSettings() const { return m_settings.committed(); }

    // Every setSettings so far: the record received and whether the node's lock was held.
    struct SettingsCall
    {
        BarcodeSettings settings;
        bool locked;
    };
    const std::vector<SettingsCall>& settingsCalls() const { return m_settingsCalls; }
    void clearSettingsCalls() { m_settingsCalls.clear(); }

private:
    TransientSetting<BarcodeSettings> m_settings;
    std::vector<SettingsCall> m_settingsCalls;
};

} // namespace VantixLumetTrove
} // namespace Plugin
