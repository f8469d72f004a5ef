#include "thresholdautoeditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

ThresholdAutoEditor::ThresholdAutoEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__ThresholdAutoEditor"), QStringLiteral("vantixLumetThresholdAuto"));
    setWindowTitle(tr("Auto Thresholding Basic", "title of this tool as used in message boxes"));
}

ThresholdAutoEditor::~ThresholdAutoEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> ThresholdAutoEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::ThresholdAuto", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
