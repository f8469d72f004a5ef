#include <vantixlumettrove/barcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

BarcodePro::BarcodePro() = default;
BarcodePro::~BarcodePro() = default;

GenICam::gcstring BarcodePro::getTitle() const { return "Barcode Reader Pro"; }

} // namespace VantixLumetTrove
} // namespace Plugin
