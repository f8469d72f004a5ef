#include "editorlifecycle.h"

#include <QWidget>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace EditorLifeCycle {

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

} // namespace EditorLifeCycle
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
