#include <vantixlumettrove/thresholdauto.h>

namespace Plugin {
namespace VantixLumetTrove {

ThresholdAuto::ThresholdAuto() = default;
ThresholdAuto::~ThresholdAuto() = default;

GenICam::gcstring ThresholdAuto::getTitle() const { return "Auto Thresholding Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
