#pragma once

#include <string>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Why the dynamic loader cannot safely open a shared object file: a 64-bit ELF file of this machine's
// byte order whose ELF header, program headers or load segments reach past its end. The dynamic loader
// maps such a file and then touches memory beyond the end of the file, which kills the process (SIGBUS).
// The reason is worded to follow "Cannot load plug-in file ...: ". Empty for a file that holds all of
// that, and for one that cannot be read or is no such ELF file: the dynamic loader refuses those itself.
std::string sharedObjectShortfall(const std::string& filePath);

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
