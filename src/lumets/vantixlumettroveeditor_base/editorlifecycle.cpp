/*
 * Tells shows and hides apart by QEvent::spontaneous: those made by the program open or close the
 * editor's ToolGate, those from the window system leave it alone.
 */
#include "editorlifecycle.h"

#include "toolgate.h"

#include <QEvent>
#include <QWidget>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace EditorLifeCycle {

void detachObject(EditorWidgetBase& editor, QLayout* mainLayout)
{
    mainLayout->setEnabled(false);
    // The qualified call reaches the base version even where an editor overrides resetObject, so
    // that override can call detachObject without recursion.
    editor.EditorWidgetBase::resetObject();
}

bool beginEditing(QWidget& editor, const QEvent* showEvent)
{
    if (showEvent->spontaneous())
        return false;
    ToolGate::open(editor);
    return true;
}

void endEditing(QWidget& editor, const QEvent* hideEvent)
{
    if (!hideEvent->spontaneous())
        ToolGate::close(editor);
}

void silenceForDestruction(QWidget* editor)
{
    const auto widgets = editor->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        w->blockSignals(true);
}

} // namespace EditorLifeCycle
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
