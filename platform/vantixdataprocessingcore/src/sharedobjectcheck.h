#pragma once

#include <string>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Why a shared object file cannot be opened safely: a 64-bit ELF file of this machine's byte order whose
// ELF header, program headers, load segments or section headers reach past its end, as a copy or download
// that broke off leaves it. The dynamic loader maps the load segments of such a file and then touches
// memory beyond the end of the file, which kills the process (SIGBUS); debuggers and sanitizers do the
// same with the sections. The reason is worded to follow "Cannot load plug-in file ...: ". Empty for a
// file that holds all of that, and for one that cannot be read or is no such ELF file: the dynamic loader
// refuses those itself.
std::string sharedObjectShortfall(const std::string& filePath);

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
