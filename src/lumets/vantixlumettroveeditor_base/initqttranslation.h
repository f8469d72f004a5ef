#pragma once

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Mixin base of every editor that installs the plug-in's translations once per process.
class InitQtTranslation
{
public:
    InitQtTranslation() = default;
    virtual ~InitQtTranslation() = default;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
