#pragma once

#include <vantixlumettrove/barcodepolicy.h>
#include <vantixlumettrove/barcodetype.h>

#include <set>

namespace Plugin {
namespace VantixLumetTrove {

// The settings record of the barcode readers.
struct BarcodeSettings
{
    static constexpr double sm_minTimeoutSecs = 0.02;
    static constexpr double sm_maxTimeoutSecs = 2.0;
    static constexpr double sm_defaultTimeoutSecs = 0.5;
    // Group 1: EAN.
    static constexpr int sm_defaultGroup = 1;

    // Every type except MSI and PharmaCode, which cause misdetections when not needed.
    static std::set<BarcodeType> presetTypes();

    explicit BarcodeSettings(const BarcodePolicy& policy);

    BarcodePolicy policy;
    // The type group of the Basic edition: 0 none, 1 EAN, 2 UPC, 3 GS1, 4 2/5, 5 Code 39, 6 Codabar,
    // 7 MSI, 8 PharmaCode.
    int group;
    using Types = std::set<BarcodeType>;
    Types types;
    int numCodes;
    bool numCodesUnlimited;
    double timeoutSecs;
    bool timeoutEnabled;
};

bool operator==(const BarcodeSettings& a, const BarcodeSettings& b);
inline bool operator!=(const BarcodeSettings& a, const BarcodeSettings& b)
{
    return !(a == b);
}

} // namespace VantixLumetTrove
} // namespace Plugin
