#pragma once

#include <cstdint>

namespace Plugin {
namespace VantixLumetTrove {

// The limits of one edition of a data code reader.
struct DatacodePolicy
{
    std::int32_t maxNumCodes;
    std::int32_t defaultNumCodes;
};

} // namespace VantixLumetTrove
} // namespace Plugin
