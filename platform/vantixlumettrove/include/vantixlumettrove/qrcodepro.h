#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class QrCodePro : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(QrCodePro)

public:
    static const DatacodePolicy csm_datacodePolicy;

    QrCodePro();
    ~QrCodePro() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
