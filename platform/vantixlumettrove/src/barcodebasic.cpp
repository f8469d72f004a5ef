/*
 * A barcode tool that differs from its base in its title and in the policy its settings are built
 * from.
 */
#include <vantixlumettrove/barcodebasic.h>

namespace Plugin {
namespace VantixLumetTrove {

const BarcodePolicy BarcodeBasic::csm_barcodePolicy = {2, 1};

BarcodeBasic::BarcodeBasic()
    : BarcodeBase(csm_barcodePolicy)
{ }

BarcodeBasic::~BarcodeBasic() = default;

GenICam::gcstring BarcodeBasic::getTitle() const
{
    return "Barcode Reader Basic";
}

} // namespace VantixLumetTrove
} // namespace Plugin
