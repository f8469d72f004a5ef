/*
 * Fills data code settings from a policy and compares them field by field.
 */
#include <vantixlumettrove/datacodesettings.h>

namespace Plugin {
namespace VantixLumetTrove {

DataCodeSettings::DataCodeSettings(const DatacodePolicy& policy_)
    : policy(policy_)
    , numCodes(policy_.defaultNumCodes)
    , numCodesUnlimited(false)
    , timeoutSecs(sm_defaultTimeoutSecs)
    , timeoutEnabled(true)
    , recognitionMode(sm_defaultRecognitionMode)
    , polarity(sm_defaultPolarity)
{ }

// Policies are compared by their two code counts. A field added to the settings must be added here
// as well, or differences in it go unnoticed.
bool operator==(const DataCodeSettings& a, const DataCodeSettings& b)
{
    return a.policy.maxNumCodes == b.policy.maxNumCodes && a.policy.defaultNumCodes == b.policy.defaultNumCodes
        && a.numCodes == b.numCodes && a.numCodesUnlimited == b.numCodesUnlimited && a.timeoutSecs == b.timeoutSecs
        && a.timeoutEnabled == b.timeoutEnabled && a.recognitionMode == b.recognitionMode && a.polarity == b.polarity;
}

} // namespace VantixLumetTrove
} // namespace Plugin
