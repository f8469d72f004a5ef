#pragma once

namespace Plugin {
namespace VantixLumetTrove {

// The limits of one edition of the barcode reader.
struct BarcodePolicy
{
    int maxNumCodes;
    int defaultNumCodes;
};

} // namespace VantixLumetTrove
} // namespace Plugin
