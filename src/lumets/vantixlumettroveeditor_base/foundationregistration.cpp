// Load-time registrations of the plug-in's foundation: its resource bundles and the meta types that
// cross queued connections, so that they work whichever other library is loaded.
#include <vantixlumettroveeditor_base/backgroundexecutor.h>

#include "imageloaderasync.h"

#include <QtGlobal>

// Outside any namespace, as the resource functions are.
static void initFoundationResources()
{
    Q_INIT_RESOURCE(vantix);
    Q_INIT_RESOURCE(button_expand);
    Q_INIT_RESOURCE(lumet_translations);
}

static void cleanupFoundationResources()
{
    Q_CLEANUP_RESOURCE(lumet_translations);
    Q_CLEANUP_RESOURCE(button_expand);
    Q_CLEANUP_RESOURCE(vantix);
}

namespace {
struct FoundationRegistration
{
    FoundationRegistration()
    {
        initFoundationResources();
        Plugin::VantixLumetTroveCompanion::BackgroundExecutor::registerMetaTypes();
        Plugin::VantixLumetTroveCompanion::ImageLoaderAsync::registerMetaTypes();
    }
    ~FoundationRegistration() { cleanupFoundationResources(); }
};

const FoundationRegistration s_foundationRegistration;
} // namespace
