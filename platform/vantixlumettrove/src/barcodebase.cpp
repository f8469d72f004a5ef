#include <vantixlumettrove/barcodebase.h>

namespace Plugin {
namespace VantixLumetTrove {

BarcodeBase::BarcodeBase() = default;
BarcodeBase::~BarcodeBase() = default;

} // namespace VantixLumetTrove
} // namespace Plugin
