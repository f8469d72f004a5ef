#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace Vantix {
namespace DataProcessing {
namespace Threading {

class Mutex
{
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();
    bool tryLock();

private:
    std::mutex m_mutex;
};

// Recursive lock that knows its owner, so callers can check that they hold it.
class RecursiveMutex
{
public:
    RecursiveMutex();
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void lock();
    void unlock();
    bool tryLock();
    bool isLockedByCurrentThread() const;

private:
    std::recursive_mutex m_mutex;
    std::atomic<std::thread::id> m_owner;
    int m_depth = 0;
};

} // namespace Threading
} // namespace DataProcessing
} // namespace Vantix
