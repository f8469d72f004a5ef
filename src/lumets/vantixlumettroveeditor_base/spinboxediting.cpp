/*
 * Tells a user's edits of a spin box from other value changes and keeps a minimum and maximum pair
 * in order. Two paths lead to the partner box: valueChanged moves it at once while the changed box
 * lacks the focus, and editingFinished moves it after an edit made with the focus. The handlers
 * read the caller's updating flag through a pointer whenever a signal arrives, so that flag must
 * outlive the connections.
 */
#include "spinboxediting.h"

#include <QDoubleSpinBox>
#include <QObject>
#include <QSpinBox>

#include <algorithm>
#include <memory>
#include <utility>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace SpinBoxEditing {
namespace {
template <class SB>
using Value = decltype(std::declval<SB&>().value());
} // namespace

template <class SB>
void onEditedValueFinished(SB* box, const bool& updating, QObject* context, std::function<bool()> finish)
{
    // Shared by both lambdas, which outlive this call; each connection holds a reference to the
    // mark.
    auto edited = std::make_shared<bool>(false);
    const bool* refreshing = &updating;
    QObject::connect(box, QOverload<Value<SB>>::of(&SB::valueChanged), context, [box, refreshing, edited] {
        if (*refreshing)
            *edited = false; // what the tool holds, not an edit
        else if (box->hasFocus())
            *edited = true;
    });
    QObject::connect(box, &SB::editingFinished, context, [edited, finish = std::move(finish)] {
        // The mark is cleared only when finish returns true, so a false leaves the edit pending
        // for the next editingFinished.
        if (*edited && finish())
            *edited = false;
    });
}

template <class SB>
void coupleMinMax(QObject* context, SB* min, SB* max, const bool& updating, DuringRefresh duringRefresh,
                  MinimumOnEnter minimumOnEnter)
{
    const bool* refreshing = &updating;
    const bool pause = duringRefresh == DuringRefresh::Pause;
    // A box being edited leaves its partner alone until the editing ends; so does one a refresh
    // writes while it has the focus.
    QObject::connect(min, QOverload<Value<SB>>::of(&SB::valueChanged), context,
                     [min, max, refreshing, pause](Value<SB> v) {
                         // With a maximum of 5, a slider setting the minimum to 8 raises the
                         // maximum to 8. The maximum's own handler then sets the minimum to 8
                         // again, which changes nothing and so ends the exchange.
                         if (!(pause && *refreshing) && !min->hasFocus())
                             max->setValue(std::max(v, max->value()));
                     });
    QObject::connect(max, QOverload<Value<SB>>::of(&SB::valueChanged), context,
                     [min, max, refreshing, pause](Value<SB> v) {
                         if (!(pause && *refreshing) && !max->hasFocus())
                             min->setValue(std::min(v, min->value()));
                     });
    const bool waitForFocusOut = minimumOnEnter == MinimumOnEnter::WaitForFocusOut;
    onEditedValueFinished(min, updating, context, [min, max, waitForFocusOut] {
        // Enter emits editingFinished with the focus still here; returning false keeps the mark,
        // so the focus leaving moves the maximum.
        if (waitForFocusOut && min->hasFocus())
            return false;
        max->setValue(std::max(min->value(), max->value()));
        return true;
    });
    onEditedValueFinished(max, updating, context, [min, max] {
        min->setValue(std::min(min->value(), max->value()));
        return true;
    });
}

// The header only declares the templates, so another box type needs its own instantiation here to
// link.
template void onEditedValueFinished<QSpinBox>(QSpinBox*, const bool&, QObject*, std::function<bool()>);
template void onEditedValueFinished<QDoubleSpinBox>(QDoubleSpinBox*, const bool&, QObject*, std::function<bool()>);
template void coupleMinMax<QSpinBox>(QObject*, QSpinBox*, QSpinBox*, const bool&, DuringRefresh, MinimumOnEnter);
template void coupleMinMax<QDoubleSpinBox>(QObject*, QDoubleSpinBox*, QDoubleSpinBox*, const bool&, DuringRefresh,
                                           MinimumOnEnter);

} // namespace SpinBoxEditing
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
