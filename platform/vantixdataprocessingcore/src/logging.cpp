/*
 * Formats log records and passes them to an installed handler or to standard error. Category names
 * are turned into small ids that index a shared table, and one mutex guards that table and the
 * handler.
 */
#include <vantixdataprocessingcore/logging.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

namespace {

struct LogState
{
    std::mutex mutex;
    std::map<std::string, int> ids;
    std::vector<std::string> names;
    LogHandler handler;
};

LogState& state()
{
    // The state is created on first use and not deleted, so destructors of static objects can
    // still log at exit.
    static LogState* instance = new LogState;
    return *instance;
}

const char* severityName(int severity)
{
    static const char* const names[] = {"trace", "debug", "info", "error", "exception"};
    return severity >= 0 && severity < 5 ? names[severity] : "log";
}

} // namespace

int getCatId(const char* category)
{
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    const std::string name = category ? category : "";
    auto it = s.ids.find(name);
    if (it != s.ids.end())
        return it->second;
    // An id is the name's index in the list: the first category gets 0, the next 1. Names are not
    // removed, so ids stay valid.
    const int id = static_cast<int>(s.names.size());
    s.names.push_back(name);
    s.ids.emplace(name, id);
    return id;
}

std::string getCategoryName(int categoryId)
{
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return categoryId >= 0 && categoryId < static_cast<int>(s.names.size()) ? s.names[categoryId] : std::string();
}

void createLogEntry(int severity, int categoryId, const char* format, ...)
{
    LogRecord record;
    record.severity = severity;
    record.category = getCategoryName(categoryId);
    if (format)
    {
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        // The first pass just measures the text. It uses up its argument list, so it works on a
        // copy and leaves args for the second pass.
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (length > 0)
        {
            // One extra byte holds the terminator: "abc" has length 3 and needs 4.
            std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, args);
            record.message.assign(buffer.data(), static_cast<std::size_t>(length));
        }
        va_end(args);
    }

    LogHandler handler;
    {
        LogState& s = state();
        std::lock_guard<std::mutex> guard(s.mutex);
        // The handler is copied under the lock and called after its release. It may therefore log
        // or replace the handler itself without blocking on this non-recursive mutex.
        handler = s.handler;
    }
    if (handler)
    {
        handler(record);
        return;
    }
    std::fprintf(stderr, "[%s] %s: %s\n", severityName(severity), record.category.c_str(), record.message.c_str());
}

LogHandler setLogHandler(LogHandler handler)
{
    LogState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    LogHandler previous = std::move(s.handler);
    s.handler = std::move(handler);
    return previous;
}

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix
