#pragma once

#include <cstdint>

namespace Plugin {
namespace VantixLumetTrove {

// Which settings a matching tool offers; each matching tool class holds its own as csm_matchingPolicy.
struct MatchingPolicy
{
    // The tool is taught from a teach image and region.
    bool isTrainable = true;
    bool showContrastSettings = true;
    bool showScalingSettings = true;
    bool showPolaritySettings = true;
    bool showSearchAngleSettings = true;
    // 1: the tool has no edge preview; any other value: it has one.
    std::int32_t edgePreviewMode = 0;
    bool showModelSettingsExpander = true;
};

} // namespace VantixLumetTrove
} // namespace Plugin
