#pragma once

#include <vantixdataprocessingcore/plugininfo.h>
#include <vantixdataprocessingcore/pluginloaderflags.h>

#include <gcbase/gcstring.h>

#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Loads plug-in files from search paths through the dynamic loader and reads their modules.
//
// Each regular file of a search path whose name does not match the file-name pattern is opened
// with its symbols bound at once and is never unloaded. A file gives one PluginInfo per module
// record of its static description. A file that cannot be used (also an ELF file cut short, which
// is not opened), or a folder that cannot be listed, gives one log record naming it and the
// reason; a module whose record or functions are broken is reported with hasError(). With
// SearchSubdirectories each folder is searched once, however many links lead to it.
class PluginBaseLoader
{
public:
    // Interface version of the plug-ins this loader reads.
    static constexpr int InterfaceVersion = 2;

    struct LoadFailure
    {
        GenICam::gcstring filePath;
        GenICam::gcstring reason;
    };

    PluginBaseLoader(PluginLoaderFlags flags, const GenICam::gcstring& fileNamePattern);
    PluginBaseLoader(const PluginBaseLoader&) = delete;
    PluginBaseLoader& operator=(const PluginBaseLoader&) = delete;
    virtual ~PluginBaseLoader();

    // Loads the plug-ins of the paths; returns the infos of the modules found there, including
    // those of files loaded before through another path. Throws an InvalidArgumentException for
    // an empty path or a file-name pattern that is no regular expression.
    std::vector<std::shared_ptr<PluginInfo>> addPluginPaths(const GenICam::gcstring_vector& paths);
    GenICam::gcstring_vector getPluginPaths() const;
    std::vector<std::shared_ptr<PluginInfo>> getPluginInfos() const;
    // Files that could not be used and folders that could not be listed so far, in the order they
    // were met.
    std::vector<LoadFailure> getLoadFailures() const;

    PluginLoaderFlags getFlags() const;
    GenICam::gcstring getFileNamePattern() const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
