/*
 * Pairs the exact value written to a spin box with the number the box then showed, and returns the
 * exact one while the box still shows that number. A valueChanged watch, connected at the first
 * show() of each box, updates or drops the pair.
 */
#include "keptvalues.h"

#include "refreshguard.h"

#include <QDoubleSpinBox>
#include <QObject>
#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
KeptValues::~KeptValues()
{
    // The watches capture this but have the box as their context, so they would outlive this
    // object if not cut here.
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
    // Inserted after setValue, because the box decides what it shows: 0.126 in a box with two
    // decimals is kept as value 0.126, shown 0.13.
    m_kept.insert(box, {value, box->value()});
}

void KeptValues::putInForce(const QDoubleSpinBox* box)
{
    const auto kept = m_kept.find(box);
    if (m_updating || kept == m_kept.end() || kept->shown != box->value())
        return;
    if (RefreshGuard::valueInForce(box, kept->value) != kept->value)
        m_kept.erase(kept);
}

double KeptValues::value(const QDoubleSpinBox* box) const
{
    const auto kept = m_kept.constFind(box);
    return kept != m_kept.constEnd() && kept->shown == box->value() ? kept->value : box->value();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
