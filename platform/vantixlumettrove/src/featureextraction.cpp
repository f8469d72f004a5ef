#include <vantixlumettrove/featureextraction.h>

namespace Plugin {
namespace VantixLumetTrove {

FeatureExtraction::FeatureExtraction() = default;
FeatureExtraction::~FeatureExtraction() = default;

GenICam::gcstring FeatureExtraction::getTitle() const { return "Region Feature Extraction"; }

} // namespace VantixLumetTrove
} // namespace Plugin
