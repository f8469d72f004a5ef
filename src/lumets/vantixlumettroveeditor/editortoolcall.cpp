#include "editortoolcall.h"

#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/userdialogs.h>

#include <vantixdataprocessingcore/logging.h>

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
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
namespace {
// The warning box of one editor: at most one is open at a time; failures that come while it is
// due or open fold into it, which then shows the latest reason and how many more there were.
class FailureReport : public QObject
{
    Q_OBJECT

public:
    explicit FailureReport(QWidget* editor)
        : QObject(editor)
    { }

    static FailureReport* of(QWidget* editor)
    {
        FailureReport* report = editor->findChild<FailureReport*>(QString(), Qt::FindDirectChildrenOnly);
        return report ? report : new FailureReport(editor);
    }

    void add(const QString& title, const QString& text)
    {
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
        // Shown from the event loop, so that the failing handler, which may run inside a show or
        // hide of the dialog, ends first.
        QPointer<FailureReport> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->show();
        });
    }

private:
    void show()
    {
        m_due = false;
        QtUtils::MessageBoxRequest request;
        request.kind = QtUtils::MessageBoxKind::Warning;
        request.parent = parentWidget();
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
        updateBox();
        box->exec();
        delete box.data();
    }

    QWidget* parentWidget() const { return static_cast<QWidget*>(parent()); }

    QString furtherText() const
    {
        return QCoreApplication::translate("Plugin::VantixLumetTroveCompanion::ToolCall",
                                           "The tool failed %n more time(s) since.", nullptr, m_further);
    }

    void updateBox()
    {
        m_box->setText(m_text);
        m_box->setInformativeText(m_further == 0 ? QString() : furtherText());
    }

    QPointer<QMessageBox> m_box;
    bool m_due = false;
    int m_further = 0;
    QString m_title;
    QString m_text;
};
} // namespace

void reportFailure(QWidget* editor, const QString& title, const char* logCategory, const char* action,
                   const char* message)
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
            FailureReport::of(editor)->add(title, text);
            return;
        }
        QTimer::singleShot(0, application, [title, text] {
            QtUtils::warningMessageBoxCustom(nullptr, title, text, QMessageBox::Ok, QMessageBox::Ok);
        });
    }
    catch (...)
    {
        qWarning("tool call failed and could not be reported");
    }
}

KeptValues::~KeptValues()
{
    for (const QMetaObject::Connection& watch : qAsConst(m_watches))
        QObject::disconnect(watch);
}

void KeptValues::show(QDoubleSpinBox* box, double value)
{
    if (!m_watches.contains(box))
    {
        // A change while the refresh couples the boxes keeps the value; any other change drops it.
        m_watches[box] = QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), box, [this, box] {
            const auto kept = m_kept.find(box);
            if (kept == m_kept.end())
                return;
            if (m_updating)
                kept->shown = box->value();
            else
                m_kept.erase(kept);
        });
    }
    box->setValue(value);
    m_kept.insert(box, {value, box->value()});
}

double KeptValues::value(const QDoubleSpinBox* box) const
{
    const auto kept = m_kept.constFind(box);
    return kept != m_kept.constEnd() && kept->shown == box->value() ? kept->value : box->value();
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
    QFrame* popup = comboBox->findChild<QFrame*>();
    if (!popup)
        return;
    // The popup got its type and the default hints when it was made. Until its window exists, adding
    // the hint is all that setWindowFlags would do, but it would also re-parent the popup and so
    // polish the popup's whole tree again under the editor's style sheet.
    if (popup->windowType() == Qt::Popup && !popup->testAttribute(Qt::WA_WState_Created))
        popup->overrideWindowFlags(popup->windowFlags() | Qt::NoDropShadowWindowHint);
    else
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

#include "editortoolcall.moc"
