#include "colorclassifiereditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

ColorClassifierEditor::ColorClassifierEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__ColorClassifierEditor"), QStringLiteral("vantixLumetColorClassifier"));
    setWindowTitle(tr("Color Classifier Basic", "title of this tool as used in message boxes"));
}

ColorClassifierEditor::~ColorClassifierEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ColorClassifierEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ColorClassifier", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
