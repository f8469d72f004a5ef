#include "datacodeeditorbasic.h"
#include "ui_datacodeeditorbasic.h"

#include "codereaderwidgets.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataCodeEditorBasic::DataCodeEditorBasic(Plugin::VantixLumetTrove::DatacodePolicy policy)
    : DataCodeEditorCommon(policy)
{ }

DataCodeEditorBasic::~DataCodeEditorBasic() = default;

void DataCodeEditorBasic::setupCodeWidgets(const QString&)
{
    CodeReaderWidgets::setupComboBox(ui->cbNumCodes, {{1, tr("1")}, {2, tr("2")}, {3, tr("3")}}, 1,
                                     [this](int numCodes) {
                                         m_settings.numCodes = numCodes;
                                         setSettingsInTool();
                                     });
}

void DataCodeEditorBasic::fillCodeWidgets(const Plugin::VantixLumetTrove::DataCodeSettings& read)
{
    CodeReaderWidgets::selectByData(ui->cbNumCodes, read.numCodes);
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
