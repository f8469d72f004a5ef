/*
 * Declares the data code editor variant for the basic QR reader, which adds its own title and
 * supported tool type to what DataCodeEditorBasic provides.
 */
#pragma once

#include "datacodeeditorbasic.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Configures the basic QR code reader.
class QrCodeEditorBasic : public DataCodeEditorBasic
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(QrCodeEditorBasic)

public:
    QrCodeEditorBasic();
    ~QrCodeEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;

private:
    QString m_title;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
