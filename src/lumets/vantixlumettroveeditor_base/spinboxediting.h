#pragma once

#include <functional>

class QDoubleSpinBox;
class QObject;
class QSpinBox;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// What the user changes in a spin box while editing it, and what follows at the end of that editing.
// An editing lasts while the box has the keyboard focus and ends with editingFinished (Enter, or the
// focus leaving). The box is edited by every change of its value made while it has the focus outside
// the editor's refresh (typing, a key, a wheel turn, its arrows); a focus change on its own, an Enter
// without a change and the values a refresh writes edit nothing.
namespace SpinBoxEditing {

// Calls finish at the end of each editing in which the user changed the box's value (connected to
// context). finish returns false to wait for the next end of that editing instead.
// updating: the editor's guard, set while its refresh writes the widgets.
template <class SB>
void onEditedValueFinished(SB* box, const bool& updating, QObject* context, std::function<bool()> finish);

// Whether a minimum and maximum pair is put in order while a refresh writes it.
enum class DuringRefresh
{
    Couple,
    Pause,
};

// What Enter in the minimum does while the minimum keeps the focus.
enum class MinimumOnEnter
{
    Couple,
    WaitForFocusOut,
};

// Keeps a minimum spin box at or below its maximum: raising the minimum above the maximum raises
// the maximum to it, lowering the maximum below the minimum lowers the minimum (each box clamps to its
// range). A change made with a slider, by a coupled box or by the program moves the partner at once;
// while the user edits one of the two, its partner waits for the end of that editing. An editing that
// changed nothing moves nothing, so that a pair the tool holds out of order stays as it is until the
// user changes one of them. Connected to context, after any handler already connected to the boxes.
template <class SB>
void coupleMinMax(QObject* context, SB* min, SB* max, const bool& updating, DuringRefresh duringRefresh,
                  MinimumOnEnter minimumOnEnter);

extern template void onEditedValueFinished<QSpinBox>(QSpinBox*, const bool&, QObject*, std::function<bool()>);
extern template void onEditedValueFinished<QDoubleSpinBox>(QDoubleSpinBox*, const bool&, QObject*,
                                                           std::function<bool()>);
extern template void coupleMinMax<QSpinBox>(QObject*, QSpinBox*, QSpinBox*, const bool&, DuringRefresh, MinimumOnEnter);
extern template void coupleMinMax<QDoubleSpinBox>(QObject*, QDoubleSpinBox*, QDoubleSpinBox*, const bool&,
                                                  DuringRefresh, MinimumOnEnter);

} // namespace SpinBoxEditing
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
