#include <vantixlumettrove/qrcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

const DatacodePolicy QrCodePro::csm_datacodePolicy = {50, 1};

QrCodePro::QrCodePro()
    : DataCodeBase(csm_datacodePolicy)
{
}

QrCodePro::~QrCodePro() = default;

GenICam::gcstring QrCodePro::getTitle() const { return "QR Code Reader Pro"; }

} // namespace VantixLumetTrove
} // namespace Plugin
