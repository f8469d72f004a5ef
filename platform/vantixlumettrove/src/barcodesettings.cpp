/*
 * Builds the initial barcode settings from a policy and compares two sets by value, policy
 * included, so equal choices under different policies count as different.
 */
#include <vantixlumettrove/barcodesettings.h>

namespace Plugin {
namespace VantixLumetTrove {

std::set<BarcodeType> BarcodeSettings::presetTypes()
{
    std::set<BarcodeType> types;
    // Both ends are included and the enumerators between them must be consecutive; a type added in
    // between becomes preset unless it is erased below.
    for (int t = static_cast<int>(BarcodeType::Ean13); t <= static_cast<int>(BarcodeType::PharmaCode); ++t)
        types.insert(static_cast<BarcodeType>(t));
    types.erase(BarcodeType::Msi);
    types.erase(BarcodeType::PharmaCode);
    return types;
}

BarcodeSettings::BarcodeSettings(const BarcodePolicy& policy_)
    : policy(policy_)
    , group(sm_defaultGroup)
    , types(presetTypes())
    , numCodes(policy_.defaultNumCodes)
    , numCodesUnlimited(false)
    , timeoutSecs(sm_defaultTimeoutSecs)
    , timeoutEnabled(true)
{ }

bool operator==(const BarcodeSettings& a, const BarcodeSettings& b)
{
    return a.policy.maxNumCodes == b.policy.maxNumCodes && a.policy.defaultNumCodes == b.policy.defaultNumCodes
        && a.group == b.group && a.types == b.types && a.numCodes == b.numCodes
        && a.numCodesUnlimited == b.numCodesUnlimited && a.timeoutSecs == b.timeoutSecs
        && a.timeoutEnabled == b.timeoutEnabled;
}

} // namespace VantixLumetTrove
} // namespace Plugin
