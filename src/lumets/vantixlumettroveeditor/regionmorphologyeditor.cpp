#include "regionmorphologyeditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

RegionMorphologyEditor::RegionMorphologyEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__RegionMorphologyEditor"), QStringLiteral("vantixLumetRegionMorphology"));
    setWindowTitle(tr("Region Morphology", "title of this tool as used in message boxes"));
}

RegionMorphologyEditor::~RegionMorphologyEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> RegionMorphologyEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::RegionMorphology", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
