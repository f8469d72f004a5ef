/*
 * Passes csm_datacodePolicy to the DataCodeBase constructor and adds the title of the basic QR
 * code reader.
 */
#include <vantixlumettrove/qrcodebasic.h>

namespace Plugin {
namespace VantixLumetTrove {

QrCodeBasic::QrCodeBasic()
    : DataCodeBase(csm_datacodePolicy)
{ }

QrCodeBasic::~QrCodeBasic() = default;

GenICam::gcstring QrCodeBasic::getTitle() const
{
    return "QR Code Reader Basic";
}

} // namespace VantixLumetTrove
} // namespace Plugin
