#include <vantixlumettrove/regionselection.h>

namespace Plugin {
namespace VantixLumetTrove {

RegionSelection::RegionSelection() = default;
RegionSelection::~RegionSelection() = default;

GenICam::gcstring RegionSelection::getTitle() const { return "Region Selection"; }

} // namespace VantixLumetTrove
} // namespace Plugin
