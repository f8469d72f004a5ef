#pragma once

// Access to the fixture plug-ins that tests/plugin builds, and small helpers of the framework tests.

#include <vantixdataprocessingcore/igraphnode.h>
#include <vantixdataprocessingcore/typeinfo.h>

#include <vantixlumettrove/regionselection.h>

#include <QString>

#include <dlfcn.h>

#include <memory>
#include <string>

namespace Fixtures {

inline std::string goodFile()
{
    return VANTIX_FIXTURE_DIR "/libFixtureGoodEditor.so";
}

// The type a module of the good fixture names, such as "Editor" or "SecondEditor".
inline Vantix::DataProcessing::Utils::TypeInfo goodType(const char* name)
{
    return Vantix::DataProcessing::Utils::TypeInfo::getByName(std::string("FixtureGood::") + name, false);
}

// A hook of the good fixture; it must be loaded already.
inline int goodHook(const char* name)
{
    void* handle = dlopen(goodFile().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return -1;
    auto hook = reinterpret_cast<int (*)()>(dlsym(handle, name));
    const int value = hook ? hook() : -1;
    dlclose(handle);
    return value;
}

inline int liveEditors()
{
    return goodHook("fixture_liveEditors");
}

inline int destroyCalls()
{
    return goodHook("fixture_destroyCalls");
}

inline std::shared_ptr<Vantix::DataProcessing::Core::IGraphNode> newNode()
{
    return std::make_shared<Vantix::DataProcessing::Core::GraphNode>(
        std::make_shared<Plugin::VantixLumetTrove::RegionSelection>());
}

// The message of the `Exception` that `call` throws, or "(nothing thrown)".
template <class Exception, class F>
QString messageOf(F&& call)
{
    try
    {
        call();
    }
    catch (const Exception& e)
    {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nothing thrown)");
}

} // namespace Fixtures
