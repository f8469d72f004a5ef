/*
 * Collects log records by installing a handler for as long as the object lives, and puts the
 * former handler back at the end. Handler and readers share one mutex, so records may arrive from
 * other threads. Nested captures must end in reverse order, or an outdated handler is restored.
 */
#pragma once

#include <vantixdataprocessingcore/logging.h>

#include <mutex>
#include <string>
#include <vector>

// Captures the core's log records while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        m_previous = Vantix::DataProcessing::Utils::setLogHandler(
            [this](const Vantix::DataProcessing::Utils::LogRecord& record) {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_records.push_back(record);
            });
    }
    ~LogCapture() { Vantix::DataProcessing::Utils::setLogHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Vantix::DataProcessing::Utils::LogRecord> records() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_records;
    }

    // Records whose message contains `text`.
    int count(const std::string& text, int severity = -1) const
    {
        int n = 0;
        // Works on the copy that records() returns, so the mutex is not held during the search. A
        // negative severity matches every record.
        for (const auto& r : records())
            if (r.message.find(text) != std::string::npos && (severity < 0 || r.severity == severity))
                ++n;
        return n;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Vantix::DataProcessing::Utils::LogRecord> m_records;
    Vantix::DataProcessing::Utils::LogHandler m_previous;
};
