/*
 * Declares a barcode reader that inherits its pending and committed settings from BarcodeBase and
 * adds its own code limits and title.
 */
#pragma once

#include <vantixlumettrove/barcodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class BarcodeBasic : public BarcodeBase
{
    VANTIX_OBJECT_PROTOCOL(BarcodeBasic)

public:
    static const BarcodePolicy csm_barcodePolicy;

    BarcodeBasic();
    ~BarcodeBasic() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
