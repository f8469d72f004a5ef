#include "barcodeeditorbasic.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

BarcodeEditorBasic::BarcodeEditorBasic()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__BarcodeEditorBasic"), QStringLiteral("vantixLumetBarcodeBasic"));
    setWindowTitle(tr("Barcode Reader Basic", "title of this tool as used in message boxes"));
}

BarcodeEditorBasic::~BarcodeEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> BarcodeEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::Barcode", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
