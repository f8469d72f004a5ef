#pragma once

#include <vantixdataprocessingcore/pluginbaseloader.h>
#include <vantixdataprocessingcore/plugininfo.h>
#include <vantixdataprocessingcore/pluginloaderflags.h>

#include <gcbase/gcstring.h>

#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

class IEditorFactory;

// Loads editor plug-ins through the core plug-in loader and makes one editor factory per file.
class PluginEditorLoader : public DataProcessing::Core::PluginBaseLoader
{
public:
    // Names of editor plug-in files contain "Editor"; the core loader leaves files matching this alone.
    static const char* const FileNamePattern;

    explicit PluginEditorLoader(DataProcessing::Core::PluginLoaderFlags flags);
    ~PluginEditorLoader() override;

    // Loads the plug-ins of the paths and makes factories for the files found there. When making a
    // factory throws, the other files still get theirs and the first exception is passed on.
    std::vector<std::shared_ptr<DataProcessing::Core::PluginInfo>>
    addPluginPaths(const GenICam::gcstring_vector& paths);
    std::vector<std::shared_ptr<IEditorFactory>> getEditorFactories() const;

    // "PluginEditorFactory" followed by the file's base name with its first character and the one
    // after its last "." upper-cased and that "." removed.
    static GenICam::gcstring factoryNameForFile(const GenICam::gcstring& filePath);

private:
    void createEditorFactories(const std::vector<std::shared_ptr<DataProcessing::Core::PluginInfo>>& infos);

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
