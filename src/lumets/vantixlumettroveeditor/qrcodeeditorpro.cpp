#include "qrcodeeditorpro.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

QrCodeEditorPro::QrCodeEditorPro()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__QrCodeEditorPro"), QStringLiteral("vantixLumetQrCodePro"));
    setWindowTitle(tr("QR Code Reader Pro", "title of this tool as used in message boxes"));
}

QrCodeEditorPro::~QrCodeEditorPro() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> QrCodeEditorPro::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::QrCodePro", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
