#include "refreshguard.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace RefreshGuard {

double valueInForce(const QDoubleSpinBox* box, double held)
{
    // As the box rounds a value it is given.
    const bool onlyRounded = held >= box->minimum() && held <= box->maximum()
        && QString::number(held, 'f', box->decimals()).toDouble() == box->value();
    return onlyRounded ? held : box->value();
}

int valueInForce(const QSpinBox* box, int held)
{
    return held >= box->minimum() && held <= box->maximum() && held == box->value() ? held : box->value();
}

} // namespace RefreshGuard
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
