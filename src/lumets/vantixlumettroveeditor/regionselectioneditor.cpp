#include "regionselectioneditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

RegionSelectionEditor::RegionSelectionEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__RegionSelectionEditor"), QStringLiteral("vantixLumetRegionSelection"));
    setWindowTitle(tr("Region Selection", "title of this tool as used in message boxes"));
}

RegionSelectionEditor::~RegionSelectionEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> RegionSelectionEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::RegionSelection", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
