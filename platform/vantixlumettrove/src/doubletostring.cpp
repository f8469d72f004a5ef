/*
 * Formats doubles through a replaceable function, kept in an atomic pointer so that it can be
 * exchanged while other threads format.
 */
#include <vantixlumettrove/doubletostring.h>

#include <atomic>
#include <cstdio>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
void defaultDoubleToString(double value, int decimals, char* buffer)
{
    std::snprintf(buffer, DoubleToStringBufferSize, "%.*f", decimals < 0 ? 0 : decimals, value);
}

std::atomic<DoubleToStringFunction> s_function{&defaultDoubleToString};
} // namespace

// Null brings back the default, so the pointer is never null when called.
void installDoubleToStringFunction(DoubleToStringFunction function)
{
    s_function.store(function ? function : &defaultDoubleToString);
}

std::string doubleToString(double value, int decimals)
{
    char buffer[DoubleToStringBufferSize] = {};
    s_function.load()(value, decimals, buffer);
    // Ends the text even if an installed function filled the whole buffer.
    buffer[DoubleToStringBufferSize - 1] = '\0';
    return std::string(buffer);
}

} // namespace VantixLumetTrove
} // namespace Plugin
