#pragma once

namespace Plugin {
namespace VantixLumetTroveCompanion {

// The plug-in's static description: a NUL-terminated UTF-8 JSON text generated at build time.
extern const char* const staticInfoText;

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
