/*
 * Supplies what the generic basic data-code editor needs to serve Data Matrix codes: the policy
 * goes to the base constructor, the texts to finishSetup, and the accepted tool type is found by
 * name.
 */
#include "datamatrixcodeeditorbasic.h"

#include <vantixlumettrove/datamatrixcodebasic.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataMatrixCodeEditorBasic::DataMatrixCodeEditorBasic()
    : DataCodeEditorBasic(Plugin::VantixLumetTrove::DataMatrixCodeBasic::csm_datacodePolicy)
    , m_title(tr("Data Matrix Code Reader Basic", "title of this tool as used in message boxes"))
{
    // DataCodeToolCall reads this title back with getWindowTitle for its failure reports.
    EditorWidgetBase::setWindowTitle(m_title);
    finishSetup(tr("Data Matrix",
                   "used to replace actually used data code type in the otherwise generic data code reader dialog"),
                tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

DataMatrixCodeEditorBasic::~DataMatrixCodeEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> DataMatrixCodeEditorBasic::getSupportedTypes() const
{
    // The looked-up name has no Basic suffix, unlike the tool class that supplies the policy.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::DataMatrixCode", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
