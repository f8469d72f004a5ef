#include <vantixlumettrove/qrcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

QrCodePro::QrCodePro() = default;
QrCodePro::~QrCodePro() = default;

GenICam::gcstring QrCodePro::getTitle() const { return "QR Code Reader Pro"; }

} // namespace VantixLumetTrove
} // namespace Plugin
