#include <vantixlumettrove/calibration.h>

namespace Plugin {
namespace VantixLumetTrove {

Calibration::Calibration() = default;
Calibration::~Calibration() = default;

GenICam::gcstring Calibration::getTitle() const { return "Calibration Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
