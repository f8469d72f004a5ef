#pragma once

#include <gcbase/gcstring.h>

namespace Vantix {
namespace DataProcessing {
namespace Helper {

// The text without leading and trailing white space.
GenICam::gcstring trim(const GenICam::gcstring& text);
// A letter or underscore followed by letters, digits and underscores.
bool isValidGCIdentifier(const GenICam::gcstring& name);

} // namespace Helper
} // namespace DataProcessing
} // namespace Vantix
