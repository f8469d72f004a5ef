/*
 * Sets up the generic data code editor for QR codes: the constructor hands the base class the
 * basic reader's policy, then gives finishSetup the code name and the help chapter.
 */
#include "qrcodeeditorbasic.h"

#include <vantixlumettrove/qrcodebasic.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

QrCodeEditorBasic::QrCodeEditorBasic()
    : DataCodeEditorBasic(Plugin::VantixLumetTrove::QrCodeBasic::csm_datacodePolicy)
    , m_title(tr("QR Code Reader Basic", "title of this tool as used in message boxes"))
{
    EditorWidgetBase::setWindowTitle(m_title);
    // Both texts go through tr, so the help chapter depends on the loaded translation.
    finishSetup(
        tr("QR", "used to replace actually used data code type in the otherwise generic data code reader dialog"),
        tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

QrCodeEditorBasic::~QrCodeEditorBasic() = default;

std::vector<Vantix::DataProcessing::Utils::TypeInfo> QrCodeEditorBasic::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::QrCode", true)};
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
