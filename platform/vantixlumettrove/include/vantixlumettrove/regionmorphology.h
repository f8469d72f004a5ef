/*
 * Keeps the operation and mask of a region tool together in one plain record, which the tool holds
 * in a TransientSetting with a pending and a committed value. Each setter takes a single field,
 * while params() hands out the whole record. Comparing two records goes through operator==, on
 * which operator!= is built.
 */
#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

// Settings of the region morphology: the operation and its mask.
struct MorphOpParams
{
    enum MorphOp : int
    {
        MorphOp_Opening = 0,
        MorphOp_Closing = 1,
        MorphOp_Erosion = 2,
        MorphOp_Dilation = 3,
        MorphOp_Fill = 4,
        MorphOp_Off = 5,
    };
    enum MaskShape : int
    {
        MaskShape_Circular = 0,
        MaskShape_Rectangular = 1,
    };

    static constexpr MorphOp sm_defaultMorphOp = MorphOp_Closing;
    static constexpr MaskShape sm_defaultMaskShape = MaskShape_Rectangular;
    // These limits are only constants: the fields below are plain and hold whatever is assigned to
    // them.
    static constexpr double sm_minMaskRadius = 0.5;
    static constexpr double sm_maxMaskRadius = 50.0;
    static constexpr double sm_defaultMaskRadius = 5.5;
    static constexpr int sm_minMaskWidth = 1;
    static constexpr int sm_maxMaskWidth = 101;
    static constexpr int sm_defaultMaskWidth = 7;
    static constexpr int sm_minMaskHeight = 1;
    static constexpr int sm_maxMaskHeight = 101;
    static constexpr int sm_defaultMaskHeight = 5;
    static constexpr bool sm_defaultFindConnected = true;

    // Radius and width/height are stored side by side whatever maskShape says. A default record is
    // a closing with a rectangular mask 7 wide and 5 high, and still carries the radius 5.5.
    MorphOp morphOp = sm_defaultMorphOp;
    MaskShape maskShape = sm_defaultMaskShape;
    double maskRadius = sm_defaultMaskRadius;
    int maskWidth = sm_defaultMaskWidth;
    int maskHeight = sm_defaultMaskHeight;
    bool findConnectedComponents = sm_defaultFindConnected;
};

bool operator==(const MorphOpParams& a, const MorphOpParams& b);
inline bool operator!=(const MorphOpParams& a, const MorphOpParams& b)
{
    return !(a == b);
}

// Changes the size and shape of regions with a morphological operation.
class RegionMorphology : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(RegionMorphology)

public:
    RegionMorphology();
    ~RegionMorphology() override;

    GenICam::gcstring getTitle() const override;

    // Returns a copy, so a record already fetched does not follow later setter calls.
    virtual MorphOpParams params() const;
    virtual void setMorphOp(MorphOpParams::MorphOp morphOp);
    virtual void setMaskShape(MorphOpParams::MaskShape maskShape);
    virtual void setMaskRadius(double radius);
    virtual void setMaskWidth(int width);
    virtual void setMaskHeight(int height);
    virtual void setFindConnectedComponents(bool find);

    // For inspection: the pending and the committed settings, without noting an access.
    const MorphOpParams& pendingParams() const { return m_params.get(); }
    // Refers to the tool's own record, so the reference must not outlive the tool.
    const MorphOpParams& committedParams() const { return m_params.committed(); }

private:
    // Declared here without a body, so it can be instantiated only where its definition is
    // visible.
    template <class F>
    void change(F&& f);

    TransientSetting<MorphOpParams> m_params;
};

} // namespace VantixLumetTrove
} // namespace Plugin
