/*
 * Numbers the barcode types from 1 to 28, leaving 0 unused, so a zero-initialized value matches no
 * type.
 */
#pragma once

namespace Plugin {
namespace VantixLumetTrove {

// The barcode types the barcode readers decode.
enum class BarcodeType : int
{
    Ean13 = 1,
    // Add-on variants are types of their own: a set holding only Ean13 contains neither
    // Ean13AddOn2 nor Ean13AddOn5.
    Ean13AddOn2 = 2,
    Ean13AddOn5 = 3,
    Ean8 = 4,
    Ean8AddOn2 = 5,
    Ean8AddOn5 = 6,
    UpcA = 7,
    UpcAAddOn2 = 8,
    UpcAAddOn5 = 9,
    UpcE = 10,
    UpcEAddOn2 = 11,
    UpcEAddOn5 = 12,
    Code128 = 13,
    Gs1_128 = 14,
    Gs1DataBarOmnidirectional = 15,
    Gs1DataBarTruncated = 16,
    Gs1DataBarStacked = 17,
    Gs1DataBarStackedOmnidirectional = 18,
    Gs1DataBarLimited = 19,
    Gs1DataBarExpanded = 20,
    Gs1DataBarExpandedStacked = 21,
    TwoOfFiveIndustrial = 22,
    TwoOfFiveInterleaved = 23,
    Code39 = 24,
    Code93 = 25,
    Codabar = 26,
    Msi = 27,
    PharmaCode = 28,
};

} // namespace VantixLumetTrove
} // namespace Plugin
