/*
 * Moves tool bars into a layout row in a single pass over the list.
 */
#include "editortoolbarrow.h"

#include "imageoverlayeditor.h"

#include <QHBoxLayout>
#include <QToolBar>

namespace EditorToolbarRow {

void place(QHBoxLayout* row, ImageOverlayEditor* view, std::initializer_list<QToolBar*> toolbars)
{
    row->setContentsMargins(0, 0, 0, 0);
    bool first = true;
    for (QToolBar* toolbar : toolbars)
    {
        // Placing the separator before each bar but the first leaves none at either end, and none
        // for a single bar.
        if (!first)
            row->addWidget(ImageOverlayEditor::createSeparator());
        row->addWidget(toolbar);
        first = false;
    }
    row->addStretch();
    view->setToolbarVisible(false);
}

} // namespace EditorToolbarRow
