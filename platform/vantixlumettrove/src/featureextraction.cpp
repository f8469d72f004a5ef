/*
 * Keeps the set of selected region features, starting with area and centre of gravity. A toggle
 * copies the set out of m_features, changes the copy and stores it back, so adding a present
 * feature or removing an absent one changes nothing.
 */
#include <vantixlumettrove/featureextraction.h>

namespace Plugin {
namespace VantixLumetTrove {

const FeatureExtraction::FeatureSet FeatureExtraction::sm_defaultFeatures = {Area, CenterOfGravity};

FeatureExtraction::FeatureExtraction()
    : m_features(this, sm_defaultFeatures)
{ }

FeatureExtraction::~FeatureExtraction() = default;

GenICam::gcstring FeatureExtraction::getTitle() const
{
    return "Region Feature Extraction";
}

FeatureExtraction::FeatureSet FeatureExtraction::featuresSelected() const
{
    noteAccess();
    return m_features.get();
}

void FeatureExtraction::toggleFeature(RegionFeature feature, bool on)
{
    noteAccess();
    FeatureSet features = m_features.get();
    if (on)
        features.insert(feature);
    else
        features.erase(feature);
    m_features.set(features);
}

} // namespace VantixLumetTrove
} // namespace Plugin
