#include <vantixlumettrove/regionmorphology.h>

namespace Plugin {
namespace VantixLumetTrove {

RegionMorphology::RegionMorphology() = default;
RegionMorphology::~RegionMorphology() = default;

GenICam::gcstring RegionMorphology::getTitle() const { return "Region Morphology"; }

} // namespace VantixLumetTrove
} // namespace Plugin
