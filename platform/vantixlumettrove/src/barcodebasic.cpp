#include <vantixlumettrove/barcodebasic.h>

namespace Plugin {
namespace VantixLumetTrove {

BarcodeBasic::BarcodeBasic() = default;
BarcodeBasic::~BarcodeBasic() = default;

GenICam::gcstring BarcodeBasic::getTitle() const { return "Barcode Reader Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
