#include "datamatrixcodeeditorbasic.h"

#include "placeholderframe.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataMatrixCodeEditorBasic::DataMatrixCodeEditorBasic()
{
    setupPlaceholderFrame(this, QStringLiteral("Plugin__VantixLumetTroveCompanion__DataMatrixCodeEditorBasic"), QStringLiteral("vantixLumetDataMatrixCodeBasic"));
    setWindowTitle(tr("Data Matrix Code Reader Basic", "title of this tool as used in message boxes"));
}

DataMatrixCodeEditorBasic::~DataMatrixCodeEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> DataMatrixCodeEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::DataMatrixCode", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
