/*
 * Turns a failed tool call into a log entry and a message for the user. The log entry is written
 * first, so it exists even when no message can be shown. With an editor the text is added to that
 * editor's ToolFailureReport; without one, a message box is queued on the application's event
 * loop.
 */
#include "toolcall.h"

#include "toolfailurereport.h"
#include <vantixlumettroveeditor_base/qtutils.h>

#include <vantixdataprocessingcore/logging.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace ToolCall {

// A null message stands for an unknown exception. action completes the phrase "while ...", as in
// "changing the settings".
void reportFailure(QWidget* editor, const QString& title, const char* logCategory, const char* action,
                   const char* message)
{
    try
    {
        const QByteArray category(logCategory);
        // Without a dot lastIndexOf gives -1, so mid starts at 0 and keeps the whole category.
        const QByteArray className = category.mid(category.lastIndexOf('.') + 1);
        const auto catId = Vantix::DataProcessing::Utils::getCatId(logCategory);
        namespace Log = Vantix::DataProcessing::Utils;
        if (message)
            Log::createLogEntry(Log::Severity_Exception, catId, "%s %p: Exception caught while %s. Message: %s",
                                className.constData(), static_cast<void*>(editor), action, message);
        else
            Log::createLogEntry(Log::Severity_Exception, catId, "%s %p: Unknown exception caught while %s.",
                                className.constData(), static_cast<void*>(editor), action);

        const QString text = message ? QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                                                   "The tool reported an error:\n%1")
                                           .arg(QString::fromUtf8(message))
                                     : QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                                                   "The tool reported an unknown error.");
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        if (editor)
        {
            ToolFailureReport::of(editor)->add(title, text);
            return;
        }
        // The zero timer opens the box from the event loop and not inside the failing call; title
        // and text are copied because the caller's strings may be gone by then.
        QTimer::singleShot(0, application, [title, text] {
            QtUtils::warningMessageBoxCustom(nullptr, title, text, QMessageBox::Ok, QMessageBox::Ok);
        });
    }
    catch (...)
    {
        // Logging and building the text can throw too, and such an exception must not reach the
        // caller, which is already handling a failure.
        qWarning("tool call failed and could not be reported");
    }
}

} // namespace ToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
