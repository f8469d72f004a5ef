/*
 * Describes which regions a tool keeps, as one record of three criteria, each with an enable flag
 * and a range. The tool holds that record in a TransientSetting, so a pending and a committed
 * value exist side by side, and offers a getter and a setter for each field. Whether a coordinate
 * transformation is connected is state of the tool itself, kept outside the record.
 */
#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

// Settings of the region selection: which criteria apply and their ranges.
struct RegionSelectionParams
{
    // Numbering starts at 1, so a zero-initialised value matches neither enumerator.
    enum AreaUnit : int
    {
        AreaUnit_Pixels = 1,
        // Square metres of the connected coordinate transformation.
        AreaUnit_World = 2,
    };

    // Each bound has limits of its own, and these constants say nothing about the order of minimum
    // and maximum.
    static constexpr double sm_minAreaMin = 0.0;
    static constexpr double sm_maxAreaMin = 10000000.0;
    static constexpr double sm_minAreaMax = 0.0;
    static constexpr double sm_maxAreaMax = 10000000.0;
    static constexpr double sm_defaultAreaMin = 50.0;
    static constexpr double sm_defaultAreaMax = 50000.0;
    static constexpr bool sm_defaultAreaIsEnabled = true;
    static constexpr bool sm_defaultAreaMaxIsUnlimited = false;

    static constexpr double sm_minRoundnessMin = 0.0;
    static constexpr double sm_maxRoundnessMin = 1.0;
    static constexpr double sm_minRoundnessMax = 0.0;
    static constexpr double sm_maxRoundnessMax = 1.0;
    static constexpr double sm_defaultRoundnessMin = 0.3;
    static constexpr double sm_defaultRoundnessMax = 1.0;
    static constexpr bool sm_defaultRoundnessIsEnabled = false;

    static constexpr double sm_minRectangularityMin = 0.0;
    static constexpr double sm_maxRectangularityMin = 1.0;
    static constexpr double sm_minRectangularityMax = 0.0;
    static constexpr double sm_maxRectangularityMax = 1.0;
    static constexpr double sm_defaultRectangularityMin = 0.4;
    static constexpr double sm_defaultRectangularityMax = 1.0;
    static constexpr bool sm_defaultRectangularityIsEnabled = false;

    // By default only the area criterion applies, from 50 to 50000 pixels; the ranges of the two
    // disabled criteria are filled in already, such as 0.3 to 1.0 for roundness.
    bool areaIsEnabled = sm_defaultAreaIsEnabled;
    AreaUnit areaUnit = AreaUnit_Pixels;
    // One pair of numbers serves both units and does not record which one it was entered in: 50 is
    // 50 pixels or 50 square metres, depending on areaUnit.
    double areaMin = sm_defaultAreaMin;
    double areaMax = sm_defaultAreaMax;
    // A flag of its own rather than a special value of areaMax, so the record can keep a finite
    // maximum while the flag is set.
    bool areaMaxIsUnlimited = sm_defaultAreaMaxIsUnlimited;
    bool roundnessIsEnabled = sm_defaultRoundnessIsEnabled;
    double roundnessMin = sm_defaultRoundnessMin;
    double roundnessMax = sm_defaultRoundnessMax;
    bool rectangularityIsEnabled = sm_defaultRectangularityIsEnabled;
    double rectangularityMin = sm_defaultRectangularityMin;
    double rectangularityMax = sm_defaultRectangularityMax;
};

bool operator==(const RegionSelectionParams& a, const RegionSelectionParams& b);
// Defined through operator==, so a new field has to be taken into account only there for both
// comparisons to agree.
inline bool operator!=(const RegionSelectionParams& a, const RegionSelectionParams& b)
{
    return !(a == b);
}

// Keeps the regions whose area, roundness and rectangularity lie within the enabled ranges.
class RegionSelection : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(RegionSelection)

public:
    RegionSelection();
    ~RegionSelection() override;

    GenICam::gcstring getTitle() const override;

    virtual bool areaIsEnabled() const;
    virtual void setAreaIsEnabled(bool enabled);
    virtual RegionSelectionParams::AreaUnit areaUnit() const;
    virtual void setAreaUnit(RegionSelectionParams::AreaUnit unit);
    virtual double areaMin() const;
    virtual void setAreaMin(double value);
    virtual double areaMax() const;
    virtual void setAreaMax(double value);
    virtual bool areaMaxIsUnlimited() const;
    virtual void setAreaMaxIsUnlimited(bool unlimited);

    virtual bool roundnessIsEnabled() const;
    virtual void setRoundnessIsEnabled(bool enabled);
    virtual double roundnessMin() const;
    virtual void setRoundnessMin(double value);
    virtual double roundnessMax() const;
    virtual void setRoundnessMax(double value);

    virtual bool rectangularityIsEnabled() const;
    virtual void setRectangularityIsEnabled(bool enabled);
    virtual double rectangularityMin() const;
    virtual void setRectangularityMin(double value);
    virtual double rectangularityMax() const;
    virtual void setRectangularityMax(double value);

    // A coordinate transformation is connected to the node, so areas can be given in world units.
    virtual bool isTransformationConnected() const;
    // Not virtual, unlike the query above, so a derived class can override what is reported but
    // not how this flag is set.
    void setTransformationConnected(bool connected);

    // For inspection: the pending and the committed settings, without noting an access.
    const RegionSelectionParams& pendingParams() const { return m_params.get(); }
    const RegionSelectionParams& committedParams() const { return m_params.committed(); }

private:
    // Private and without a body here: only members can use it, and only where its definition is
    // visible.
    template <class F>
    void change(F&& f);

    TransientSetting<RegionSelectionParams> m_params;
    // Atomic, so one thread can set it while another reads it without a lock. Being outside the
    // record, it takes no part in the comparison of settings or in their pending and committed
    // values.
    std::atomic<bool> m_transformationConnected{false};
};

} // namespace VantixLumetTrove
} // namespace Plugin
