#pragma once

#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/threading.h>

#include <atomic>
#include <memory>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Base of every tool: the node's lock and its run state.
class NodeBase : public Utils::IObject
{
public:
    enum State
    {
        Stopped = 0,
        Running = 1,
    };

    NodeBase();
    ~NodeBase() override;
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;

    // The node's lock; alive while the node lives.
    std::shared_ptr<Threading::RecursiveMutex> getLock() const;
    // 0 stopped, 1 running.
    int getState() const;
    void setState(int state);

private:
    std::shared_ptr<Threading::RecursiveMutex> m_lock;
    std::atomic<int> m_state;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
