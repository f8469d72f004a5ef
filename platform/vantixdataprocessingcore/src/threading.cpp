/*
 * Wraps the standard mutexes and lets a thread ask whether it holds the recursive one. For that,
 * the owner's id is stored at the outermost lock and cleared at the matching unlock.
 */
#include <vantixdataprocessingcore/threading.h>

namespace Vantix {
namespace DataProcessing {
namespace Threading {

Mutex::Mutex() = default;
Mutex::~Mutex() = default;
void Mutex::lock()
{
    m_mutex.lock();
}
void Mutex::unlock()
{
    m_mutex.unlock();
}
bool Mutex::tryLock()
{
    return m_mutex.try_lock();
}

RecursiveMutex::RecursiveMutex()
    : m_owner(std::thread::id())
{ }
RecursiveMutex::~RecursiveMutex() = default;

void RecursiveMutex::lock()
{
    m_mutex.lock();
    if (m_depth++ == 0)
        m_owner.store(std::this_thread::get_id());
}

void RecursiveMutex::unlock()
{
    // The depth and owner must be updated before the mutex is released; afterwards, the clearing
    // could wipe out the next holder's id.
    if (--m_depth == 0)
        m_owner.store(std::thread::id());
    m_mutex.unlock();
}

bool RecursiveMutex::tryLock()
{
    if (!m_mutex.try_lock())
        return false;
    if (m_depth++ == 0)
        m_owner.store(std::this_thread::get_id());
    return true;
}

bool RecursiveMutex::isLockedByCurrentThread() const
{
    return m_owner.load() == std::this_thread::get_id();
}

} // namespace Threading
} // namespace DataProcessing
} // namespace Vantix
