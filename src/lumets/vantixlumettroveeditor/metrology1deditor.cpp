#include "metrology1deditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

Metrology1DEditor::Metrology1DEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__Metrology1DEditor"), QStringLiteral("vantixLumetMetrology1D"));
    setWindowTitle(tr("Measurements Basic", "title of this tool as used in message boxes"));
}

Metrology1DEditor::~Metrology1DEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> Metrology1DEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::Metrology1D", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
