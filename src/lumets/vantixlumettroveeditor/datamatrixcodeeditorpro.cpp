#include "datamatrixcodeeditorpro.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataMatrixCodeEditorPro::DataMatrixCodeEditorPro()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__DataMatrixCodeEditorPro"), QStringLiteral("vantixLumetDataMatrixCodePro"));
    setWindowTitle(tr("Data Matrix Code Reader Pro", "title of this tool as used in message boxes"));
}

DataMatrixCodeEditorPro::~DataMatrixCodeEditorPro() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> DataMatrixCodeEditorPro::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::DataMatrixCodePro", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
