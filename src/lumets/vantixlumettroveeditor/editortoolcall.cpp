#include "editortoolcall.h"

#include <vantixlumettroveeditor_base/qtutils.h>

#include <vantixdataprocessingcore/logging.h>

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace ToolCall {
void reportFailure(QWidget* editor, const QString& title, const char* logCategory, const char* action, const char* message)
{
    try
    {
        const QByteArray category(logCategory);
        const QByteArray className = category.mid(category.lastIndexOf('.') + 1);
        const auto catId = Vantix::DataProcessing::Utils::getCatId(logCategory);
        namespace Log = Vantix::DataProcessing::Utils;
        if (message)
            Log::createLogEntry(Log::Severity_Exception, catId, "%s %p: Exception caught while %s. Message: %s",
                                className.constData(), static_cast<void*>(editor), action, message);
        else
            Log::createLogEntry(Log::Severity_Exception, catId, "%s %p: Unknown exception caught while %s.",
                                className.constData(), static_cast<void*>(editor), action);

        const QString text = message
            ? QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                          "The tool reported an error:\n%1")
                  .arg(QString::fromUtf8(message))
            : QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                          "The tool reported an unknown error.");
        // Shown from the event loop, so that the failing handler, which may run inside a show or
        // hide of the dialog, ends first.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QPointer<QWidget> guard(editor);
        QTimer::singleShot(0, application, [guard, title, text] {
            QtUtils::warningMessageBoxCustom(guard.data(), title, text, QMessageBox::Ok, QMessageBox::Ok);
        });
    }
    catch (...)
    {
        qWarning("tool call failed and could not be reported");
    }
}

void detachObject(EditorWidgetBase& editor, QLayout* mainLayout)
{
    mainLayout->setEnabled(false);
    editor.EditorWidgetBase::resetObject();
}

void silenceForDestruction(QWidget* editor)
{
    const auto widgets = editor->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        w->blockSignals(true);
}

void setupComboBoxPopup(QComboBox* comboBox)
{
    if (QFrame* popup = comboBox->findChild<QFrame*>())
        popup->setWindowFlags(Qt::Popup | Qt::NoDropShadowWindowHint);
}

void checkInvariant(bool holds, const char* where, const char* text)
{
    if (!holds)
        qFatal("%s: %s", where, text);
}
} // namespace ToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
