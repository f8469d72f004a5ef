#include <vantixlumettrove/thresholdabsolute.h>

namespace Plugin {
namespace VantixLumetTrove {

ThresholdAbsolute::ThresholdAbsolute() = default;
ThresholdAbsolute::~ThresholdAbsolute() = default;

GenICam::gcstring ThresholdAbsolute::getTitle() const { return "Absolute Thresholding Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
