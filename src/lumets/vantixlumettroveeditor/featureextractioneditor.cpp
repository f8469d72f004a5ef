#include "featureextractioneditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

FeatureExtractionEditor::FeatureExtractionEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__FeatureExtractionEditor"), QStringLiteral("vantixLumetFeatureExtraction"));
    setWindowTitle(tr("Region Feature Extraction", "title of this tool as used in message boxes"));
}

FeatureExtractionEditor::~FeatureExtractionEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> FeatureExtractionEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::FeatureExtraction", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
