#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/nodebase.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <gcbase/gcstring.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

class ToolBase;

// A setting with a pending value and the value committed by the last apply().
class ITransientSetting
{
public:
    virtual void applySetting() = 0;
    virtual void revertSetting() = 0;

protected:
    ~ITransientSetting() = default;
};

template <class T>
class TransientSetting final : public ITransientSetting
{
public:
    TransientSetting(ToolBase* tool, const T& initial);
    TransientSetting(const TransientSetting&) = delete;
    TransientSetting& operator=(const TransientSetting&) = delete;

    const T& get() const { return m_pending; }
    const T& committed() const { return m_committed; }
    void set(const T& value) { m_pending = value; }
    void applySetting() override { m_committed = m_pending; }
    void revertSetting() override { m_pending = m_committed; }

private:
    T m_committed;
    T m_pending;
};

// Base of every tool: a graph node whose setters change pending settings at once, apply()
// commits them and revertTransientSetting() drops what changed since the last apply().
// Each access notes whether the caller held the node's lock, so tests can check it.
class ToolBase : public Vantix::DataProcessing::Core::NodeBase
{
public:
    ToolBase();
    ~ToolBase() override;

    virtual void apply();
    virtual void revertTransientSetting();

    // The tool's title, as shown to users.
    virtual GenICam::gcstring getTitle() const = 0;

    // The last image the tool was run on ("Single Shot"); empty when it has not run yet.
    Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> inputImage() const;
    void setInputImage(const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& image);

    // Accesses made so far, and how many of them without the node's lock.
    int accessCount() const { return m_accessCount.load(); }
    int unlockedAccessCount() const { return m_unlockedAccessCount.load(); }
    int applyCount() const { return m_applyCount.load(); }
    int revertCount() const { return m_revertCount.load(); }
    void resetAccessRecord();

    // One call noted with noteCall: the member's name and whether the caller held the node's lock.
    struct CallRecord
    {
        std::string name;
        bool locked = false;
    };
    // The calls noted so far, in order; for tests that check what reached the tool and how.
    std::vector<CallRecord> callLog() const;
    // The names of the calls noted so far, in order.
    std::vector<std::string> calledNames() const;
    void clearCallLog();

    void registerSetting(ITransientSetting* setting);

protected:
    // Called by every getter and setter.
    void noteAccess() const;
    // noteAccess, and an entry in the call log.
    void noteCall(const char* name) const;

private:
    std::vector<ITransientSetting*> m_settings;
    Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> m_inputImage;
    mutable std::atomic<int> m_accessCount{0};
    mutable std::atomic<int> m_unlockedAccessCount{0};
    std::atomic<int> m_applyCount{0};
    std::atomic<int> m_revertCount{0};
    mutable std::mutex m_callLogMutex;
    mutable std::vector<CallRecord> m_callLog;
};

template <class T>
TransientSetting<T>::TransientSetting(ToolBase* tool, const T& initial)
    : m_committed(initial)
    , m_pending(initial)
{
    tool->registerSetting(this);
}

} // namespace VantixLumetTrove
} // namespace Plugin
