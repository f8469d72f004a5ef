/*
 * Declares a second barcode reader on BarcodeBase, which differs from BarcodeBasic here only in
 * its type identity, limits and title.
 */
#pragma once

#include <vantixlumettrove/barcodebase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTrove {

class BarcodePro : public BarcodeBase
{
    VANTIX_OBJECT_PROTOCOL(BarcodePro)

public:
    static const BarcodePolicy csm_barcodePolicy;

    BarcodePro();
    ~BarcodePro() override;

    GenICam::gcstring getTitle() const override;
};

} // namespace VantixLumetTrove
} // namespace Plugin
