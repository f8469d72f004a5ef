#pragma once

#include <functional>
#include <string>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

// Log severities: 3 marks a failed check or call, 4 a caught and skipped exception.
enum Severitiy : int
{
    Severity_Trace = 0,
    Severity_Debug = 1,
    Severity_Info = 2,
    Severity_Error = 3,
    Severity_Exception = 4,
};

struct LogRecord
{
    int severity = 0;
    std::string category;
    std::string message;
};

using LogHandler = std::function<void(const LogRecord&)>;

// Id of a log category; the same name always yields the same id.
int getCatId(const char* category);
// Name of a category id ("" for an unknown id).
std::string getCategoryName(int categoryId);

// Formats a printf-style record and hands it to the handler (standard error by default).
void createLogEntry(int severity, int categoryId, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Installs a handler that receives every record in place of standard error; an empty handler
// restores the default. Returns the previous handler.
LogHandler setLogHandler(LogHandler handler);

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix
