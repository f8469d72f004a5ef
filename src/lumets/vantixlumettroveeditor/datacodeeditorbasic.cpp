/*
 * Offers the number of codes as a fixed list of 1 to 3 and passes a choice on to the tool through
 * the shared settings record.
 */
#include "datacodeeditorbasic.h"
#include "ui_datacodeeditorbasic.h"

#include <vantixlumettroveeditor_base/qtutils.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataCodeEditorBasic::DataCodeEditorBasic(Plugin::VantixLumetTrove::DatacodePolicy policy)
    : DataCodeEditorCommon(policy)
{ }

DataCodeEditorBasic::~DataCodeEditorBasic() = default;

void DataCodeEditorBasic::setupCodeWidgets(const QString&)
{
    QtUtils::setupComboBox(ui->cbNumCodes, {{1, tr("1")}, {2, tr("2")}, {3, tr("3")}}, [this](int numCodes) {
        m_settings.numCodes = numCodes;
        setSettingsInTool();
    });
}

void DataCodeEditorBasic::fillCodeWidgets(const Plugin::VantixLumetTrove::DataCodeSettings& read)
{
    // A count outside the list, such as 5, leaves no entry current instead of showing a wrong one.
    QtUtils::selectComboBoxItem(ui->cbNumCodes, read.numCodes, QtUtils::MissingItem::NoneCurrent);
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
