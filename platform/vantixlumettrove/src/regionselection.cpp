/*
 * Keeps the limits for selecting regions by area, roundness and rectangularity as one
 * RegionSelectionParams value. Getters copy a single field out of the current value, while setters
 * go through change(), which rewrites the whole struct with one field altered. The
 * transformation-connected flag lives outside that struct and bypasses change().
 */
#include <vantixlumettrove/regionselection.h>

namespace Plugin {
namespace VantixLumetTrove {

// Limits count even when their test is off or areaMaxIsUnlimited is set, so two values that differ
// only in an unused limit are unequal. Doubles are compared exactly.
bool operator==(const RegionSelectionParams& a, const RegionSelectionParams& b)
{
    return a.areaIsEnabled == b.areaIsEnabled && a.areaUnit == b.areaUnit && a.areaMin == b.areaMin
        && a.areaMax == b.areaMax && a.areaMaxIsUnlimited == b.areaMaxIsUnlimited
        && a.roundnessIsEnabled == b.roundnessIsEnabled && a.roundnessMin == b.roundnessMin
        && a.roundnessMax == b.roundnessMax && a.rectangularityIsEnabled == b.rectangularityIsEnabled
        && a.rectangularityMin == b.rectangularityMin && a.rectangularityMax == b.rectangularityMax;
}

RegionSelection::RegionSelection()
    : m_params(this, RegionSelectionParams())
{ }

RegionSelection::~RegionSelection() = default;

GenICam::gcstring RegionSelection::getTitle() const
{
    return "Region Selection";
}

// Works on a copy and hands it back in one set call. Another thread's change between get and set
// would be lost, so concurrent setters need a common lock.
template <class F>
void RegionSelection::change(F&& f)
{
    noteAccess();
    RegionSelectionParams params = m_params.get();
    f(params);
    m_params.set(params);
}

// Like the other getters, this takes its own snapshot; two getters called in a row can see
// different values if a change falls between them.
bool RegionSelection::areaIsEnabled() const
{
    noteAccess();
    return m_params.get().areaIsEnabled;
}

void RegionSelection::setAreaIsEnabled(bool enabled)
{
    change([enabled](RegionSelectionParams& p) { p.areaIsEnabled = enabled; });
}

RegionSelectionParams::AreaUnit RegionSelection::areaUnit() const
{
    noteAccess();
    return m_params.get().areaUnit;
}

// Does not convert the limits: an areaMin of 50 stays 50 and is then read in the new unit.
void RegionSelection::setAreaUnit(RegionSelectionParams::AreaUnit unit)
{
    change([unit](RegionSelectionParams& p) { p.areaUnit = unit; });
}

double RegionSelection::areaMin() const
{
    noteAccess();
    return m_params.get().areaMin;
}

// Not checked against areaMax, so both limits can be moved in either order: going from 10..20 to
// 30..40 may pass through 30..20.
void RegionSelection::setAreaMin(double value)
{
    change([value](RegionSelectionParams& p) { p.areaMin = value; });
}

double RegionSelection::areaMax() const
{
    noteAccess();
    return m_params.get().areaMax;
}

void RegionSelection::setAreaMax(double value)
{
    change([value](RegionSelectionParams& p) { p.areaMax = value; });
}

bool RegionSelection::areaMaxIsUnlimited() const
{
    noteAccess();
    return m_params.get().areaMaxIsUnlimited;
}

// Leaves areaMax as it is, so clearing the flag brings the earlier limit back into force.
void RegionSelection::setAreaMaxIsUnlimited(bool unlimited)
{
    change([unlimited](RegionSelectionParams& p) { p.areaMaxIsUnlimited = unlimited; });
}

bool RegionSelection::roundnessIsEnabled() const
{
    noteAccess();
    return m_params.get().roundnessIsEnabled;
}

// Changes the switch alone; roundnessMin and roundnessMax keep their values while it is off.
void RegionSelection::setRoundnessIsEnabled(bool enabled)
{
    change([enabled](RegionSelectionParams& p) { p.roundnessIsEnabled = enabled; });
}

double RegionSelection::roundnessMin() const
{
    noteAccess();
    return m_params.get().roundnessMin;
}

void RegionSelection::setRoundnessMin(double value)
{
    change([value](RegionSelectionParams& p) { p.roundnessMin = value; });
}

double RegionSelection::roundnessMax() const
{
    noteAccess();
    return m_params.get().roundnessMax;
}

void RegionSelection::setRoundnessMax(double value)
{
    change([value](RegionSelectionParams& p) { p.roundnessMax = value; });
}

bool RegionSelection::rectangularityIsEnabled() const
{
    noteAccess();
    return m_params.get().rectangularityIsEnabled;
}

void RegionSelection::setRectangularityIsEnabled(bool enabled)
{
    change([enabled](RegionSelectionParams& p) { p.rectangularityIsEnabled = enabled; });
}

double RegionSelection::rectangularityMin() const
{
    noteAccess();
    return m_params.get().rectangularityMin;
}

void RegionSelection::setRectangularityMin(double value)
{
    change([value](RegionSelectionParams& p) { p.rectangularityMin = value; });
}

double RegionSelection::rectangularityMax() const
{
    noteAccess();
    return m_params.get().rectangularityMax;
}

void RegionSelection::setRectangularityMax(double value)
{
    change([value](RegionSelectionParams& p) { p.rectangularityMax = value; });
}

// Read from its own member with load(), not from m_params, so the flag takes no part in
// operator==.
bool RegionSelection::isTransformationConnected() const
{
    noteAccess();
    return m_transformationConnected.load();
}

// Writes the flag directly, without noteAccess() or change(), so this call is not noted as an
// access and leaves the parameters untouched.
void RegionSelection::setTransformationConnected(bool connected)
{
    m_transformationConnected = connected;
}

} // namespace VantixLumetTrove
} // namespace Plugin
