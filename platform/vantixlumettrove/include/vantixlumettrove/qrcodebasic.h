/*
 * Declares a data code tool that adds to DataCodeBase its own title and a policy constant, {3, 1},
 * fixed at compile time.
 */
#pragma once

#include <vantixlumettrove/datacodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class QrCodeBasic : public DataCodeBase
{
    VANTIX_OBJECT_PROTOCOL(QrCodeBasic)

public:
    static constexpr DatacodePolicy csm_datacodePolicy{3, 1};

    QrCodeBasic();
    ~QrCodeBasic() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
