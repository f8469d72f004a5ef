/*
 * Calls QtUtils::initTranslation, whose static flag turns every later construction into a no-op.
 */
#include "initqttranslation.h"

#include "qtutils.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {
InitQtTranslation::InitQtTranslation()
{
    QtUtils::initTranslation();
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
