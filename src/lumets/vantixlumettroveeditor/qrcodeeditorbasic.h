#pragma once

#include "datacodeeditorbasic.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the basic QR code reader; until its settings are built it shows the common frame only.
class QrCodeEditorBasic : public DataCodeEditorBasic
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(QrCodeEditorBasic)

public:
    QrCodeEditorBasic();
    ~QrCodeEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
