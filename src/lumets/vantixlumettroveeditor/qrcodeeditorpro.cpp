/*
 * Sets up the Pro data code editor for QR codes: the policy reaches the base class first, before
 * m_title exists, and finishSetup then receives the code name and help chapter.
 */
#include "qrcodeeditorpro.h"

#include <vantixlumettrove/qrcodepro.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

QrCodeEditorPro::QrCodeEditorPro()
    : DataCodeEditorPro(Plugin::VantixLumetTrove::QrCodePro::csm_datacodePolicy)
    , m_title(tr("QR Code Reader Pro", "title of this tool as used in message boxes"))
{
    EditorWidgetBase::setWindowTitle(m_title);
    // The chapter comes from tr, so it follows the loaded translation.
    finishSetup(
        tr("QR", "used to replace actually used data code type in the otherwise generic data code reader dialog"),
        tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

QrCodeEditorPro::~QrCodeEditorPro() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> QrCodeEditorPro::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::QrCodePro", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
