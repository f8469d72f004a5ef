#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QPointer>

namespace Vantix {
namespace DataProcessingGui {
namespace Qml {

EditorWidgetDialog::EditorWidgetDialog(Core::EditorWidgetBase* editor, QWidget* parent)
    : QDialog(parent)
    , m_editor(editor)
{
    QDialog::setWindowTitle(editor->getWindowTitle());
    connect(editor, &Core::EditorWidgetBase::closeDialog, this, &EditorWidgetDialog::done);

    // Qt polishes the whole tree of a widget with a style sheet of its own again when the widget
    // changes parent. Moved without its sheet, which it gets back once it is in place, the editor
    // is styled once. Qt keeps the sheets it has parsed only while some widget has a style-sheet
    // style; the keeper is one, so that the editor's text is not parsed again.
    const QString styleSheet = editor->styleSheet();
    QWidget keeper;
    if (!styleSheet.isEmpty())
    {
        keeper.setStyleSheet(QStringLiteral("*{}"));
        editor->setStyleSheet(QString());
    }
    auto* layout = new QGridLayout();
    layout->addWidget(editor, 0, 0, 1, 1);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    if (!styleSheet.isEmpty())
        editor->setStyleSheet(styleSheet);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Polished here, in its final style, before its size is asked: an editor whose size depends on
    // its style (one that fits a list to its styled texts) measures itself when it is polished,
    // not in its constructor, which would style it twice more in the move above.
    editor->ensurePolished();
    // The polish changed the hints of the editor's widgets; their layouts keep what they computed
    // before until a posted layout request runs.
    const QList<QLayout*> layouts = editor->findChildren<QLayout*>();
    for (QLayout* editorLayout : layouts)
        editorLayout->invalidate();
    resize(editor->sizeHint());
}

EditorWidgetDialog::~EditorWidgetDialog()
{
    releaseWaiters();
}

Core::EditorWidgetBase* EditorWidgetDialog::editor() const
{
    return m_editor.data();
}

void EditorWidgetDialog::execDialog()
{
    QPointer<EditorWidgetDialog> self(this);
    if (!m_running)
    {
        m_running = true;
        exec();
        if (!self)
            return;
        m_running = false;
        releaseWaiters();
        if (m_disposed)
            deleteLater();
        return;
    }

    QEventLoop loop;
    m_eventLoops.prepend(&loop);
    loop.exec();
    if (self)
        m_eventLoops.removeAll(&loop);
}

void EditorWidgetDialog::dispose()
{
    if (!m_running)
    {
        deleteLater();
        return;
    }
    if (m_disposed)
        return;
    m_disposed = true;
    done(QDialog::Rejected);
}

void EditorWidgetDialog::done(int result)
{
    releaseWaiters();
    QDialog::done(result);
}

void EditorWidgetDialog::setVisible(bool visible)
{
    // However the run ends (done, or a close the editor accepted), hiding ends it: the waiting
    // loops are nested inside the modal run and must return before it can.
    if (!visible)
        releaseWaiters();
    QDialog::setVisible(visible);
}

void EditorWidgetDialog::closeEvent(QCloseEvent* event)
{
    if (m_editor)
        m_editor->dialogCloseEvent(event);
}

void EditorWidgetDialog::releaseWaiters()
{
    const QList<QEventLoop*> loops = m_eventLoops;
    m_eventLoops.clear();
    for (QEventLoop* loop : loops)
        loop->exit(0);
}

} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix
