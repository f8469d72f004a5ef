#pragma once

// Ends the test program with a failure when the code under test runs away, instead of letting it
// take the machine's memory or wait for the test time-out: while a RunawayGuard lives, a watcher
// thread checks every few milliseconds that the process's resident memory has not grown by more
// than a bound since the guard was made, and that the guarded step has not taken longer than its
// time limit. It bounds resident memory, not address space, so that it works in the sanitizer
// build too, whose shadow memory reserves terabytes of address space up front.
//
//     RunawayGuard guard;                     // 20 s, 1 GiB
//     ... the step that might run away ...

#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <unistd.h>

class RunawayGuard
{
public:
    explicit RunawayGuard(std::chrono::milliseconds timeLimit = std::chrono::seconds(20), long growthMiB = 1024)
        : m_deadline(std::chrono::steady_clock::now() + timeLimit)
        , m_seconds(double(timeLimit.count()) / 1000.0)
        , m_growthMiB(growthMiB)
        , m_residentLimit(residentBytes() + growthMiB * 1024 * 1024)
        , m_function(QTest::currentTestFunction())
        , m_tag(QTest::currentDataTag())
        , m_watcher([this] { watch(); })
    { }
    ~RunawayGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_stop.notify_one();
        m_watcher.join();
    }
    RunawayGuard(const RunawayGuard&) = delete;
    RunawayGuard& operator=(const RunawayGuard&) = delete;

private:
    static long residentBytes()
    {
        long pages = 0, resident = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r"))
        {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose(statm);
        }
        return resident * sysconf(_SC_PAGESIZE);
    }

    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop.wait_for(lock, std::chrono::milliseconds(5), [this] { return m_done; }))
        {
            if (residentBytes() > m_residentLimit)
                fail("resident memory grew by more than %ld MiB", m_growthMiB);
            if (std::chrono::steady_clock::now() > m_deadline)
                fail("still running after %.0f s", m_seconds);
        }
    }

    // The step under test cannot be stopped from here: the whole program ends.
    template <class... Args>
    [[noreturn]] void fail(const char* format, Args... args)
    {
        std::fprintf(stderr, "FAIL!  : %s(%s) ran away: ", m_function ? m_function : "?", m_tag ? m_tag : "");
        std::fprintf(stderr, format, args...);
        std::fprintf(stderr, "\n");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    const std::chrono::steady_clock::time_point m_deadline;
    const double m_seconds;
    const long m_growthMiB;
    const long m_residentLimit;
    const char* const m_function;
    const char* const m_tag;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_done = false;
    std::thread m_watcher;
};
