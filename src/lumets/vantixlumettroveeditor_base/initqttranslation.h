#pragma once

namespace Plugin {
namespace VantixLumetTroveCompanion {
// Mixin base of every editor (listed after EditorWidgetBase): installs the translations, once per
// process, before the editor builds its form.
class InitQtTranslation
{
public:
    InitQtTranslation();
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
