/*
 * Turns the plug-in records that the base loader reports into editor factories, one per plug-in
 * file. The constructor and addPluginPaths both hand their records to createEditorFactories, which
 * groups them by file, derives a factory name from the path, passes over names already taken and
 * appends the new factories to the list in Private. That list only grows, so factories made by
 * earlier calls stay available. A failure in one file is held back until the remaining files have
 * been handled.
 */
#include <vantixdataprocessinggui/core/internal/plugineditorloader.h>

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/ieditorfactory.h>
#include <vantixdataprocessinggui/core/internal/plugineditorwidgetfactory.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include <cctype>
#include <exception>
#include <map>
#include <string>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

using DataProcessing::Core::PluginInfo;
using DataProcessing::Utils::TypeInfo;

// The lookahead follows each consumed character, so "MyEditor.so" does not match: its "y" stands
// right before "Editor".
const char* const PluginEditorLoader::FileNamePattern = "^(.(?!(Editor)))*$";

namespace {

// The exception `error` of the plug-in file `filePath`, its message prefixed with the file, of the
// same kind (a bad argument stays one), raised here.
std::exception_ptr namingTheFile(const GenICam::gcstring& filePath, std::exception_ptr error)
{
    const auto named = [&filePath](const char* reason) {
        return std::string("Cannot use the plug-in file \"") + filePath.c_str() + "\": " + reason;
    };
    // Rethrowing lets the handlers sort the error by type. The derived InvalidArgumentException
    // must stay before GenericException, or a bad argument would come out as a RuntimeException.
    try
    {
        std::rethrow_exception(error);
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        return std::make_exception_ptr(
            GenICam::InvalidArgumentException(named(e.what()).c_str(), "plugineditorloader", __LINE__));
    }
    catch (const GenICam::GenericException& e)
    {
        return std::make_exception_ptr(
            GenICam::RuntimeException(named(e.what()).c_str(), "plugineditorloader", __LINE__));
    }
    catch (const std::exception& e)
    {
        return std::make_exception_ptr(
            GenICam::RuntimeException(named(e.what()).c_str(), "plugineditorloader", __LINE__));
    }
    catch (...)
    {
        return std::make_exception_ptr(
            GenICam::RuntimeException(named("unknown error.").c_str(), "plugineditorloader", __LINE__));
    }
}

} // namespace

struct PluginEditorLoader::Private
{
    std::vector<std::shared_ptr<IEditorFactory>> factories;
};

PluginEditorLoader::PluginEditorLoader(DataProcessing::Core::PluginLoaderFlags flags)
    : PluginBaseLoader(flags, FileNamePattern)
    , d(new Private)
{
    createEditorFactories(getPluginInfos());
}

PluginEditorLoader::~PluginEditorLoader() = default;

std::vector<std::shared_ptr<PluginInfo>> PluginEditorLoader::addPluginPaths(const GenICam::gcstring_vector& paths)
{
    const std::vector<std::shared_ptr<PluginInfo>> infos = PluginBaseLoader::addPluginPaths(paths);
    // When this throws, the caller gets no records, yet the factories made so far remain in the
    // list.
    createEditorFactories(infos);
    return infos;
}

std::vector<std::shared_ptr<IEditorFactory>> PluginEditorLoader::getEditorFactories() const
{
    return d->factories;
}

// For "/opt/myEditor.so" the base goes from "myEditor.so" to "MyEditor.so" to "MyEditor.So", and
// the result is "PluginEditorFactoryMyEditorSo". Earlier dots stay in the name, and a file without
// a dot only has its first character raised.
GenICam::gcstring PluginEditorLoader::factoryNameForFile(const GenICam::gcstring& filePath)
{
    const std::string path = filePath.c_str();
    const std::size_t separator = path.find_last_of("/\\");
    std::string base = separator == std::string::npos ? path : path.substr(separator + 1);
    if (!base.empty())
        base[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[0])));
    const std::size_t dot = base.rfind('.');
    if (dot != std::string::npos)
    {
        if (dot + 1 < base.size())
            base[dot + 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[dot + 1])));
        base.erase(dot, 1);
    }
    return GenICam::gcstring(("PluginEditorFactory" + base).c_str());
}

void PluginEditorLoader::createEditorFactories(const std::vector<std::shared_ptr<PluginInfo>>& infos)
{
    // The map sorts by path, so new factories join the list in path order, whatever order the
    // records came in.
    std::map<GenICam::gcstring, std::vector<std::shared_ptr<PluginInfo>>> files;
    for (const std::shared_ptr<PluginInfo>& info : infos)
    {
        if (info && info->getInterfaceType() == DataProcessing::Core::PluginInterfaceType_Companion)
            files[info->getFilePath()].push_back(info);
    }

    const TypeInfo editorWidgetBase = DataProcessing::Utils::typeOf<EditorWidgetBase>();
    std::exception_ptr firstError;
    for (const auto& file : files)
    {
        try
        {
            const GenICam::gcstring name = factoryNameForFile(file.first);
            bool known = false;
            // The name holds no directory, so a file of the same name in another folder counts as
            // known too, and the first one keeps its factory.
            for (const std::shared_ptr<IEditorFactory>& factory : d->factories)
                known = known || (factory && factory->getName() == name);
            if (known)
                continue;
            // The first companion record alone decides whether the file offers editors; the
            // factory then receives all of the file's companion records.
            const TypeInfo type = TypeInfo::getByName(file.second.front()->getTypeName(), false);
            if (!type.isValid() || !editorWidgetBase.isValid() || !type.canConvert(editorWidgetBase))
                continue;
            d->factories.push_back(Internal::PluginEditorWidgetFactory::create(name, file.second));
        }
        catch (...)
        {
            // The other files still get their factories; the first failure is raised once they are built.
            if (!firstError)
                firstError = namingTheFile(file.first, std::current_exception());
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
