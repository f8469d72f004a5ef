/*
 * Adds object creation and destruction to a module's record by calling the two function pointers
 * handed over at construction. An object made by createPluginResource() is meant to go back
 * through destroyPluginResource(), so that the module's own function disposes of it. The two
 * differ on failure: creation logs and throws, while destruction logs and returns.
 */
#include <vantixdataprocessingcore/plugininfoimpl.h>

#include <vantixdataprocessingcore/logging.h>

#include <gcbase/exceptions.h>

#include <exception>
#include <utility>

namespace Vantix {
namespace DataProcessing {
namespace Core {

namespace {

int logCategory()
{
    // The category id is looked up on the first call and reused afterwards; initialisation of a
    // local static is thread-safe.
    static const int id = Utils::getCatId("vantix.dataprocessing.core.PluginInfoImpl");
    return id;
}

} // namespace

PluginInfoImpl::PluginInfoImpl(Record record, void* libraryHandle, CreateFunction create, DestroyFunction destroy)
    : PluginInfo(std::move(record))
    , m_libraryHandle(libraryHandle)
    , m_create(create)
    , m_destroy(destroy)
{ }

PluginInfoImpl::~PluginInfoImpl() = default;

Utils::IObject* PluginInfoImpl::createPluginResource(const PluginResourcePool& pool) const
{
    (void)pool;
    // A recorded error blocks creation even when a create function is present, and it takes
    // precedence as the logged reason.
    if (hasError() || !m_create)
    {
        Utils::createLogEntry(Utils::Severity_Error, logCategory(),
                              "PluginInfoImpl %p: Module \"%s\" of \"%s\" cannot create objects: %s",
                              static_cast<const void*>(this), record().name.c_str(), record().filePath.c_str(),
                              hasError() ? record().errorMessage.c_str() : "no create function.");
        throw GenICam::RuntimeException("The plug-in module cannot create objects.", "plugininfoimpl", __LINE__);
    }
    try
    {
        return m_create();
    }
    catch (const std::exception& e)
    {
        Utils::createLogEntry(
            Utils::Severity_Exception, logCategory(),
            "PluginInfoImpl %p: Exception caught while creating an object of module \"%s\" of \"%s\". Message: %s",
            static_cast<const void*>(this), record().name.c_str(), record().filePath.c_str(), e.what());
        // The bare throw passes on the original exception with its type intact; the catch exists
        // just to log which module failed.
        throw;
    }
    catch (...)
    {
        Utils::createLogEntry(
            Utils::Severity_Exception, logCategory(),
            "PluginInfoImpl %p: Unknown exception caught while creating an object of module \"%s\" of \"%s\".",
            static_cast<const void*>(this), record().name.c_str(), record().filePath.c_str());
        throw;
    }
}

void PluginInfoImpl::destroyPluginResource(Utils::IObject* object) const
{
    // Null is accepted and ignored, as with delete.
    if (!object)
        return;
    // Unlike creation, this does not ask hasError(): only the function pointer matters. Without it
    // the object stays allocated, since no other way of freeing it is tried here.
    if (!m_destroy)
    {
        Utils::createLogEntry(
            Utils::Severity_Error, logCategory(),
            "PluginInfoImpl %p: Module \"%s\" of \"%s\" has no destroy function; object %p is left alone.",
            static_cast<const void*>(this), record().name.c_str(), record().filePath.c_str(),
            static_cast<const void*>(object));
        return;
    }
    // Exceptions from m_destroy end in the handlers below, so the caller gets no sign of the
    // failure beyond the log entry.
    try
    {
        m_destroy(object);
    }
    catch (const std::exception& e)
    {
        Utils::createLogEntry(
            Utils::Severity_Exception, logCategory(),
            "PluginInfoImpl %p: Exception caught while destroying an object of module \"%s\". Message: %s",
            static_cast<const void*>(this), record().name.c_str(), e.what());
    }
    catch (...)
    {
        Utils::createLogEntry(
            Utils::Severity_Exception, logCategory(),
            "PluginInfoImpl %p: Unknown exception caught while destroying an object of module \"%s\".",
            static_cast<const void*>(this), record().name.c_str());
    }
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
