#pragma once

#include <initializer_list>

class ImageOverlayEditor;
class QHBoxLayout;
class QToolBar;

// The row of tool bars an editor shows above its image view in place of the view's own.
namespace EditorToolbarRow {

// Fills row, without margins, with the view's tool bars from the left, in the given order with a
// separator between each two and a stretch after the last; then hides the view's own row.
void place(QHBoxLayout* row, ImageOverlayEditor* view, std::initializer_list<QToolBar*> toolbars);

} // namespace EditorToolbarRow
