/*
 * Holds data code settings and logs each change together with whether the calling thread held the
 * lock.
 */
#include <vantixlumettrove/datacodebase.h>

namespace Plugin {
namespace VantixLumetTrove {

DataCodeBase::DataCodeBase(const DatacodePolicy& policy)
    : m_settings(this, DataCodeSettings(policy))
{ }

DataCodeBase::~DataCodeBase() = default;

DataCodeSettings DataCodeBase::settings() const
{
    noteAccess();
    return m_settings.get();
}

void DataCodeBase::setSettings(const DataCodeSettings& settings)
{
    noteAccess();
    // Logged before the settings are set, so the entry shows the lock state on entry.
    m_settingsCalls.push_back({settings, getLock()->isLockedByCurrentThread()});
    m_settings.set(settings);
}

} // namespace VantixLumetTrove
} // namespace Plugin
