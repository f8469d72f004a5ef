#pragma once

#include <QHash>
#include <QMetaObject>

class QDoubleSpinBox;
class QSpinBox;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace RefreshGuard {

// What a field gets when the user puts it in force (a check box, a radio button or a combo item
// makes it effective), held being the value the tool keeps for it: held where box shows it only
// rounded to its decimals, what box shows where held lies outside the box's range or is no number.
double valueInForce(const QDoubleSpinBox* box, double held);
int valueInForce(const QSpinBox* box, int held);

// The same for a tool the editor asks: set(value) with what the field gets, unless that is held.
template <class Box, class T, class Set>
void putInForce(const Box* box, T held, Set&& set)
{
    const T value = valueInForce(box, held);
    if (!(value == held))
        set(value);
}

// The values a refresh gave to spin boxes of an editor that sends several of them in one push:
// what a box stands for is the value the tool holds, also where the box shows it bounded, rounded
// or coupled to another box, until the box changes outside a refresh.
class KeptValues
{
public:
    // updating: the editor's guard, set while its refresh writes the widgets.
    explicit KeptValues(const bool& updating)
        : m_updating(updating)
    { }
    ~KeptValues();
    KeptValues(const KeptValues&) = delete;
    KeptValues& operator=(const KeptValues&) = delete;

    // Shows value in box and keeps it as what the box stands for.
    void show(QDoubleSpinBox* box, double value);
    // The kept value of box, or what it shows when none is kept.
    double value(const QDoubleSpinBox* box) const;
    // The user puts the field of box in force: a kept value that box shows bounded is dropped,
    // one that it shows only rounded stays. Outside a refresh only.
    void putInForce(const QDoubleSpinBox* box);

private:
    struct Kept
    {
        double value;
        // What the box showed when the kept value was last confirmed; the value is kept only while
        // the box still shows it, whichever handler of a change asks first.
        double shown;
    };
    const bool& m_updating;
    QHash<const QDoubleSpinBox*, Kept> m_kept;
    QHash<const QDoubleSpinBox*, QMetaObject::Connection> m_watches;
};

} // namespace RefreshGuard
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
