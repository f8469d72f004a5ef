/*
 * Supplies what the generic pro data-code editor needs to serve Data Matrix codes: the policy goes
 * to the protected base constructor, the texts to finishSetup, and the accepted tool type is found
 * by name.
 */
#include "datamatrixcodeeditorpro.h"

#include <vantixlumettrove/datamatrixcodepro.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataMatrixCodeEditorPro::DataMatrixCodeEditorPro()
    : DataCodeEditorPro(Plugin::VantixLumetTrove::DataMatrixCodePro::csm_datacodePolicy)
    , m_title(tr("Data Matrix Code Reader Pro", "title of this tool as used in message boxes"))
{
    // DataCodeToolCall reads this title back with getWindowTitle for its failure reports.
    EditorWidgetBase::setWindowTitle(m_title);
    finishSetup(tr("Data Matrix",
                   "used to replace actually used data code type in the otherwise generic data code reader dialog"),
                tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

DataMatrixCodeEditorPro::~DataMatrixCodeEditorPro() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> DataMatrixCodeEditorPro::getSupportedTypes() const
{
    // Here the looked-up name keeps the Pro suffix; the basic editor's has none.
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::DataMatrixCodePro", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
