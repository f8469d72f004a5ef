#include "qrcodeeditorbasic.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

QrCodeEditorBasic::QrCodeEditorBasic()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__QrCodeEditorBasic"), QStringLiteral("vantixLumetQrCodeBasic"));
    setWindowTitle(tr("QR Code Reader Basic", "title of this tool as used in message boxes"));
}

QrCodeEditorBasic::~QrCodeEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> QrCodeEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::QrCode", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
