/*
 * Reuses the settings handling of the barcode base and adds a policy of its own and the displayed
 * title.
 */
#include <vantixlumettrove/barcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

const BarcodePolicy BarcodePro::csm_barcodePolicy = {20, 1};

BarcodePro::BarcodePro()
    : BarcodeBase(csm_barcodePolicy)
{ }

BarcodePro::~BarcodePro() = default;

GenICam::gcstring BarcodePro::getTitle() const
{
    return "Barcode Reader Pro";
}

} // namespace VantixLumetTrove
} // namespace Plugin
