#pragma once

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <set>

namespace Plugin {
namespace VantixLumetTrove {

// Computes the selected features of each region.
class FeatureExtraction : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(FeatureExtraction)

public:
    enum RegionFeature : int
    {
        Area = 0,
        CenterOfGravity = 1,
        OrientedBoundingBox = 2,
        AxisAlignedBoundingBox = 3,
        Roundness = 4,
        Rectangularity = 5,
    };
    using FeatureSet = std::set<RegionFeature>;

    // Area and center of gravity.
    static const FeatureSet sm_defaultFeatures;

    FeatureExtraction();
    ~FeatureExtraction() override;

    GenICam::gcstring getTitle() const override;

    virtual FeatureSet featuresSelected() const;
    virtual void toggleFeature(RegionFeature feature, bool on);

    // For inspection: the pending and the committed selection, without noting an access.
    const FeatureSet& pendingFeatures() const { return m_features.get(); }
    const FeatureSet& committedFeatures() const { return m_features.committed(); }

private:
    TransientSetting<FeatureSet> m_features;
};

} // namespace VantixLumetTrove
} // namespace Plugin
