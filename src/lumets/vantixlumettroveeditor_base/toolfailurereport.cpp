/*
 * Gathers the failed tool calls of an editor into one warning box at a time. add updates the open
 * box, joins one already due, or schedules show with a zero timer, so the box never opens inside
 * the failing call.
 */
#include "toolfailurereport.h"

#include <vantixlumettroveeditor_base/userdialogs.h>

#include <QCoreApplication>
#include <QLatin1Char>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace Plugin {
namespace VantixLumetTroveCompanion {

ToolFailureReport::ToolFailureReport(QWidget* editor)
    : QObject(editor)
{ }

ToolFailureReport* ToolFailureReport::of(QWidget* editor)
{
    // Searching direct children only keeps an editor from picking up the report of another editor
    // nested in it.
    ToolFailureReport* report = editor->findChild<ToolFailureReport*>(QString(), Qt::FindDirectChildrenOnly);
    return report ? report : new ToolFailureReport(editor);
}

void ToolFailureReport::add(const QString& title, const QString& text)
{
    // The latest text wins while the title stays that of the first failure: after A, B and C in a
    // row the box shows C's text under A's title, with m_further at 2.
    m_text = text;
    if (m_box)
    {
        ++m_further;
        updateBox();
        return;
    }
    if (m_due)
    {
        ++m_further;
        return;
    }
    m_due = true;
    m_further = 0;
    m_title = title;
    QPointer<ToolFailureReport> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->show();
    });
}

void ToolFailureReport::show()
{
    // Left set, this would make add count failures after the box has closed towards a box that
    // never comes.
    m_due = false;
    QtUtils::MessageBoxRequest request;
    request.kind = QtUtils::MessageBoxKind::Warning;
    request.parent = editor();
    request.title = m_title;
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::Ok;
    if (QtUtils::dialogHandler())
    {
        // Answered in place of the user, at once: what folded in so far goes with the text.
        request.text = m_further == 0 ? m_text : m_text + QLatin1Char('\n') + furtherText();
        m_further = 0;
        QtUtils::messageBox(request);
        return;
    }
    // This report may die with its editor during the run; only the box is used afterwards.
    QPointer<QMessageBox> box = QtUtils::createMessageBox(request);
    m_box = box;
    // Brings in the failures counted between scheduling and now; later ones reach the open box
    // through add.
    updateBox();
    box->exec();
    // The pointer is null if the box was destroyed during exec, and deleting null does nothing.
    delete box.data();
}

QWidget* ToolFailureReport::editor() const
{
    // The cast relies on the constructor, which accepts only a QWidget as parent.
    return static_cast<QWidget*>(parent());
}

QString ToolFailureReport::furtherText() const
{
    return QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                       "The tool failed %n more time(s) since.", nullptr, m_further);
}

void ToolFailureReport::updateBox()
{
    m_box->setText(m_text);
    m_box->setInformativeText(m_further == 0 ? QString() : furtherText());
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
