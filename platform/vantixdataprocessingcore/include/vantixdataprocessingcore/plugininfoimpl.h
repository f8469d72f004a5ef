#pragma once

#include <vantixdataprocessingcore/plugininfo.h>

#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Utils {
class IObject;
} // namespace Utils
namespace Core {

// Resources a module may share with the one being created; the modules of this system take none.
using PluginResourcePool = std::vector<std::shared_ptr<Utils::IObject>>;

// A module record bound to the create and destroy functions of its loaded file.
class PluginInfoImpl : public PluginInfo
{
public:
    using CreateFunction = Utils::IObject* (*)();
    using DestroyFunction = void (*)(Utils::IObject*);

    PluginInfoImpl(Record record, void* libraryHandle, CreateFunction create, DestroyFunction destroy);
    ~PluginInfoImpl() override;

    // A new object made by the module's create function. Throws a RuntimeException when the module
    // cannot create objects; an exception of the create function is logged and passed on.
    Utils::IObject* createPluginResource(const PluginResourcePool& pool) const;
    // Hands an object made by createPluginResource back to the module's destroy function; null
    // does nothing.
    void destroyPluginResource(Utils::IObject* object) const;

    void* getLibraryHandle() const { return m_libraryHandle; }

private:
    void* m_libraryHandle;
    CreateFunction m_create;
    DestroyFunction m_destroy;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
