/*
 * Holds a tool's barcode settings as one transient value, so apply() and revertTransientSetting()
 * act on the whole set.
 */
#include <vantixlumettrove/barcodebase.h>

namespace Plugin {
namespace VantixLumetTrove {

BarcodeBase::BarcodeBase(const BarcodePolicy& policy)
    : m_settings(this, BarcodeSettings(policy))
{ }

BarcodeBase::~BarcodeBase() = default;

BarcodeSettings BarcodeBase::settings() const
{
    noteAccess();
    return m_settings.get();
}

void BarcodeBase::setSettings(const BarcodeSettings& settings)
{
    noteAccess();
    // Records the caller's lock state with each value, even when the value is unchanged.
    m_settingsCalls.push_back({settings, getLock()->isLockedByCurrentThread()});
    m_settings.set(settings);
}

void BarcodeBase::resetBarcodeTypes()
{
    noteAccess();
    // Edits a copy, so the other pending settings survive.
    BarcodeSettings s = m_settings.get();
    s.types = BarcodeSettings::presetTypes();
    m_settings.set(s);
}

} // namespace VantixLumetTrove
} // namespace Plugin
