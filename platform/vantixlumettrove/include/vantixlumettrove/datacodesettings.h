#pragma once

#include <vantixlumettrove/datacodepolicy.h>

namespace Plugin {
namespace VantixLumetTrove {

// The settings record of the Data Matrix and QR code readers.
struct DataCodeSettings
{
    static constexpr double sm_minTimeoutSecs = 0.02;
    static constexpr double sm_maxTimeoutSecs = 2.0;
    static constexpr double sm_defaultTimeoutSecs = 0.5;
    // 0 normal, 1 enhanced.
    static constexpr int sm_defaultRecognitionMode = 0;
    // 0 dark on light, 1 light on dark, 2 any.
    static constexpr int sm_defaultPolarity = 2;

    explicit DataCodeSettings(const DatacodePolicy& policy);

    DatacodePolicy policy;
    int numCodes;
    bool numCodesUnlimited;
    double timeoutSecs;
    bool timeoutEnabled;
    int recognitionMode;
    int polarity;
};

bool operator==(const DataCodeSettings& a, const DataCodeSettings& b);
inline bool operator!=(const DataCodeSettings& a, const DataCodeSettings& b)
{
    return !(a == b);
}

} // namespace VantixLumetTrove
} // namespace Plugin
