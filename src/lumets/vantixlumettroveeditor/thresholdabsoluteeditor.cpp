#include "thresholdabsoluteeditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

ThresholdAbsoluteEditor::ThresholdAbsoluteEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__ThresholdAbsoluteEditor"), QStringLiteral("vantixLumetThresholdAbsolute"));
    setWindowTitle(tr("Absolute Thresholding Basic", "title of this tool as used in message boxes"));
}

ThresholdAbsoluteEditor::~ThresholdAbsoluteEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ThresholdAbsoluteEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdAbsolute", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
