#pragma once

namespace Plugin {
namespace VantixLumetTrove {

// How a teach state is to be read.
enum Severity : int
{
    Severity_None = 0,
    Severity_Success = 1,
    Severity_Information = 2,
    Severity_Warning = 3,
    Severity_Error = 4,
};

} // namespace VantixLumetTrove
} // namespace Plugin
