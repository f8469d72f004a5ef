/*
 * Gives tools shared bookkeeping: registered transient settings are applied or reverted together,
 * while counters and a call log record whether the calling thread held the tool's lock.
 */
#include <vantixlumettrove/toolbase.h>

namespace Plugin {
namespace VantixLumetTrove {

ToolBase::ToolBase() = default;
ToolBase::~ToolBase() = default;

void ToolBase::apply()
{
    noteCall("apply");
    ++m_applyCount;
    for (ITransientSetting* setting : m_settings)
        setting->applySetting();
}

// Runs in registration order, the same as apply(), not in reverse.
void ToolBase::revertTransientSetting()
{
    noteCall("revertTransientSetting");
    ++m_revertCount;
    for (ITransientSetting* setting : m_settings)
        setting->revertSetting();
}

// Resets the four counters only; the call log stays until clearCallLog().
void ToolBase::resetAccessRecord()
{
    m_accessCount = 0;
    m_unlockedAccessCount = 0;
    m_applyCount = 0;
    m_revertCount = 0;
}

Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ToolBase::inputImage() const
{
    noteAccess();
    return m_inputImage;
}

void ToolBase::setInputImage(const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& image)
{
    m_inputImage = image;
}

std::vector<ToolBase::CallRecord> ToolBase::callLog() const
{
    std::lock_guard<std::mutex> guard(m_callLogMutex);
    return m_callLog;
}

// Loops over the copy from callLog(), so m_callLogMutex is not held while the names are gathered.
std::vector<std::string> ToolBase::calledNames() const
{
    std::vector<std::string> names;
    for (const CallRecord& record : callLog())
        names.push_back(record.name);
    return names;
}

void ToolBase::clearCallLog()
{
    std::lock_guard<std::mutex> guard(m_callLogMutex);
    m_callLog.clear();
}

// Also counts as an access, so callers need no extra noteAccess().
void ToolBase::noteCall(const char* name) const
{
    noteAccess();
    const bool locked = getLock()->isLockedByCurrentThread();
    std::lock_guard<std::mutex> guard(m_callLogMutex);
    m_callLog.push_back(CallRecord{name, locked});
}

// Keeps the bare pointer, so the setting must stay alive while apply() or revertTransientSetting()
// can run. One registered twice is applied twice.
void ToolBase::registerSetting(ITransientSetting* setting)
{
    m_settings.push_back(setting);
}

void ToolBase::noteAccess() const
{
    ++m_accessCount;
    if (!getLock()->isLockedByCurrentThread())
        ++m_unlockedAccessCount;
}

} // namespace VantixLumetTrove
} // namespace Plugin
