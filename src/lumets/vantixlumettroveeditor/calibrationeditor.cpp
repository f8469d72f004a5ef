/*
 * Builds an editor widget that shows the shared placeholder frame under its own window title, and
 * names the calibration lumet type as the one it supports; it neither reads nor writes a setting
 * of the tool.
 */
#include "calibrationeditor.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

CalibrationEditor::CalibrationEditor()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__CalibrationEditor"), QStringLiteral("vantixLumetCalibration"));
    setWindowTitle(tr("Calibration Basic", "title of this tool as used in message boxes"));
}

CalibrationEditor::~CalibrationEditor() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> CalibrationEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::Calibration", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
