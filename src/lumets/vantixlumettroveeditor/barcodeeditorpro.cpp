#include "barcodeeditorpro.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

BarcodeEditorPro::BarcodeEditorPro()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__BarcodeEditorPro"), QStringLiteral("vantixLumetBarcodePro"));
    setWindowTitle(tr("Barcode Reader Pro", "title of this tool as used in message boxes"));
}

BarcodeEditorPro::~BarcodeEditorPro() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> BarcodeEditorPro::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::BarcodePro", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
