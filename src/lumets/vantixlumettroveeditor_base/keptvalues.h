#pragma once

#include <QHash>
#include <QMetaObject>

class QDoubleSpinBox;

namespace Plugin {
namespace VantixLumetTroveCompanion {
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

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
