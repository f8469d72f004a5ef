/*
 * Declares a second DataCodeBase tool with the same set of members as QrCodeBasic, but with the
 * policy constant {50, 1}.
 */
#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class QrCodePro : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(QrCodePro)

public:
    static constexpr DatacodePolicy csm_datacodePolicy{50, 1};

    QrCodePro();
    ~QrCodePro() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
