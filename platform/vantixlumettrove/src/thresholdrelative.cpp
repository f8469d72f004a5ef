#include <vantixlumettrove/thresholdrelative.h>

namespace Plugin {
namespace VantixLumetTrove {

ThresholdRelative::ThresholdRelative() = default;
ThresholdRelative::~ThresholdRelative() = default;

GenICam::gcstring ThresholdRelative::getTitle() const { return "Relative Thresholding Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
