#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class QrCodeBasic : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(QrCodeBasic)

public:
    static const DatacodePolicy csm_datacodePolicy;

    QrCodeBasic();
    ~QrCodeBasic() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
