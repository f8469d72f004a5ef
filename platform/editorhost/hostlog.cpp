/*
 * Routes Qt's messages and the core's log records through two handlers that share one process-wide
 * flag. install() sets the flag before either handler is in place, so the first message already
 * meets the right setting. passOn() applies the same flag, line by line, to text captured
 * elsewhere.
 */
#include "hostlog.h"

#include <vantixdataprocessingcore/logging.h>

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace Log = Vantix::DataProcessing::Utils;

namespace {

bool printing = false;
QtMessageHandler qtHandler = nullptr;

// Qt's warnings that every run prints and that tell nothing: the runtime folder a desktop session
// would set, and a window feature the offscreen platform lacks.
bool isQtNoise(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg
        && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
            || message == QLatin1String("This plugin does not support propagateSizeHints()"));
}

void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A fatal message passes whatever the flag says: Qt ends the process after it, and the reason
    // would be lost.
    if (type == QtFatalMsg || (printing && !isQtNoise(type, message)))
        qtHandler(type, context, message);
}

const char* severityName(int severity)
{
    static const char* const names[] = {"trace", "debug", "info", "error", "exception"};
    return severity >= 0 && severity < 5 ? names[severity] : "log";
}

void handleRecord(const Log::LogRecord& record)
{
    if (printing)
        std::fprintf(stderr, "[%s] %s: %s\n", severityName(record.severity), record.category.c_str(),
                     record.message.c_str());
}

} // namespace

void HostLog::install(bool print)
{
    printing = print;
    // The handler replaced here is the one handleQtMessage forwards to, so install() runs once: a
    // second call would store handleQtMessage itself, which would then call itself without end.
    qtHandler = qInstallMessageHandler(handleQtMessage);
    Log::setLogHandler(handleRecord);
}

bool HostLog::prints()
{
    return printing;
}

void HostLog::passOn(const QByteArray& text, const QByteArray& heldBack)
{
    for (const QByteArray& line : text.split('\n'))
    {
        // The empty piece after a closing newline is dropped, and blank lines with it.
        if (!line.isEmpty() && (printing || !line.startsWith(heldBack)))
            std::fprintf(stderr, "%s\n", line.constData());
    }
    std::fflush(stderr);
}
