/*
 * Passes csm_datacodePolicy to the DataCodeBase constructor and adds the title of the pro reader.
 */
#include <vantixlumettrove/qrcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

QrCodePro::QrCodePro()
    : DataCodeBase(csm_datacodePolicy)
{ }

QrCodePro::~QrCodePro() = default;

GenICam::gcstring QrCodePro::getTitle() const
{
    return "QR Code Reader Pro";
}

} // namespace VantixLumetTrove
} // namespace Plugin
