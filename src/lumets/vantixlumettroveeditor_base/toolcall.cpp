/*
 * Turns a failed tool call into a log entry and, unless the report asks for the log only, a
 * warning box. The log entry comes first, so it does not depend on the box. The box text then goes
 * to the editor's ToolFailureReport, which shows it later from the event loop.
 */
#include "toolcall.h"

#include "toolfailurereport.h"

#include <vantixdataprocessingcore/logging.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <QtGlobal>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace ToolCall {

void reportFailure(QWidget* editor, const FailureReport& report, const char* action, const char* message)
{
    try
    {
        const QByteArray category(report.logCategory);
        // A category "A.B.Editor" gives "Editor"; without a dot lastIndexOf returns -1, so mid
        // starts at 0 and keeps the whole category.
        const QByteArray className = category.mid(category.lastIndexOf('.') + 1);
        const auto catId = Vantix::DataProcessing::Utils::getCatId(report.logCategory);
        namespace Log = Vantix::DataProcessing::Utils;
        const void* address = editor;
        if (report.logLine == LogLine::Sentence)
        {
            // A null message must not reach a %s conversion, so both log forms have a variant
            // without it.
            if (message)
                Log::createLogEntry(Log::Severity_Error, catId, "%s %p: %s. Message: %s", className.constData(),
                                    address, action, message);
            else
                Log::createLogEntry(Log::Severity_Error, catId, "%s %p: %s", className.constData(), address, action);
        }
        else if (message)
        {
            Log::createLogEntry(Log::Severity_Exception, catId, "%s %p: Exception caught while %s. Message: %s",
                                className.constData(), address, action, message);
        }
        else
        {
            Log::createLogEntry(Log::Severity_Exception, catId, "%s %p: Unknown exception caught while %s.",
                                className.constData(), address, action);
        }
        if (report.notice == Notice::LogOnly)
            return;

        const QString text = message ? QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                                                   "The tool reported an error:\n%1")
                                           .arg(QString::fromUtf8(message))
                                     : QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                                                   "The tool reported an unknown error.");
        // Without an application object there is no event loop to show the box, and the log entry
        // has to do.
        if (QCoreApplication::instance())
            ToolFailureReport::of(editor)->add(report.title, text);
    }
    catch (...)
    {
        // Nothing may leave this function: guarded calls it from its catch handlers and is
        // noexcept, so an escaping exception would terminate the program.
        qWarning("tool call failed and could not be reported");
    }
}

} // namespace ToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
