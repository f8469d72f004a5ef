/*
 * Gives a node one recursive lock for its whole life and an atomic run state that starts as
 * stopped.
 */
#include <vantixdataprocessingcore/nodebase.h>

namespace Vantix {
namespace DataProcessing {
namespace Core {

NodeBase::NodeBase()
    : m_lock(std::make_shared<Threading::RecursiveMutex>())
    , m_state(Stopped)
{ }

NodeBase::~NodeBase() = default;

std::shared_ptr<Threading::RecursiveMutex> NodeBase::getLock() const
{
    // The returned share keeps the mutex valid even if the node goes first.
    return m_lock;
}
int NodeBase::getState() const
{
    return m_state.load();
}
void NodeBase::setState(int state)
{
    m_state.store(state);
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
