/*
 * Keeps one Metrology1DSettings value in a holder tied to the tool, and logs each read, write and
 * edge preview through noteCall before touching it.
 */
#include <vantixlumettrove/metrology1d.h>

#include "edgeprofile.h"

namespace Plugin {
namespace VantixLumetTrove {

Metrology1D::Metrology1D()
    : m_settings(this, Metrology1DSettings())
{ }

Metrology1D::~Metrology1D() = default;

GenICam::gcstring Metrology1D::getTitle() const
{
    return "Measurements Basic";
}

Metrology1DSettings Metrology1D::metrology1DSettings() const
{
    noteCall("metrology1DSettings");
    return m_settings.get();
}

void Metrology1D::setMetrology1DSettings(const Metrology1DSettings& settings)
{
    noteCall("setMetrology1DSettings");
    m_settings.set(settings);
}

// Measures with the settings held at the time of the call. state is a non-const reference, so
// EdgeProfile::measure can change it although this method is const.
std::vector<EdgePoint> Metrology1D::previewEdges(TeachStateId& state) const
{
    noteCall("previewEdges");
    return EdgeProfile::measure(m_settings.get(), state);
}

} // namespace VantixLumetTrove
} // namespace Plugin
