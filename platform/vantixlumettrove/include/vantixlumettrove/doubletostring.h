#pragma once

#include <cstddef>
#include <string>

namespace Plugin {
namespace VantixLumetTrove {

// Size in bytes of the buffer handed to the number formatter; a formatter writes at most this many
// bytes, the terminating NUL included.
constexpr std::size_t DoubleToStringBufferSize = 64;

// Formats value with `decimals` decimals into buffer (DoubleToStringBufferSize bytes).
using DoubleToStringFunction = void (*)(double value, int decimals, char* buffer);

// From now on the library formats numbers through `function` (null restores its own C-locale formatter).
void installDoubleToStringFunction(DoubleToStringFunction function);

// A number as the library shows it, through the installed formatter.
std::string doubleToString(double value, int decimals);

} // namespace VantixLumetTrove
} // namespace Plugin
