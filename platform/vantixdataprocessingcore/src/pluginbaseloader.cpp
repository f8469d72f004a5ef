/*
 * Finds plug-in files, opens them with the dynamic loader and turns their static descriptions into
 * module infos. addPluginPaths collects candidates per path, loadFile opens each file once and
 * checks its interface version, and readModules binds each usable module to its create and destroy
 * functions. Results, failures and the table of known files are shared state behind one mutex,
 * which addPluginPaths holds for the whole load. A bad file becomes a failure entry and a bad
 * module an info with an error message, so loading goes on with the rest.
 */
#include <vantixdataprocessingcore/pluginbaseloader.h>

#include "sharedobjectcheck.h"
#include "staticdescription.h"

#include <vantixdataprocessingcore/helper.h>
#include <vantixdataprocessingcore/logging.h>
#include <vantixdataprocessingcore/plugininfoimpl.h>

#include <gcbase/exceptions.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace Vantix {
namespace DataProcessing {
namespace Core {

namespace {

using GetInterfaceVersionFunction = int (*)();
using CreateInfoFunction = char* (*)();
using DestroyInfoFunction = void (*)(char**);

int logCategory()
{
    static const int id = Utils::getCatId("vantix.dataprocessing.core.PluginBaseLoader");
    return id;
}

// A file that cannot be used; the text is the reason given in the log.
struct FileError
{
    std::string reason;
};

} // namespace

// The helper functions do not lock; they rely on addPluginPaths holding the mutex when it calls
// them.
struct PluginBaseLoader::Private
{
    Private(PluginLoaderFlags f, const GenICam::gcstring& p)
        : flags(f)
        , pattern(p)
    { }

    std::vector<std::shared_ptr<PluginInfo>> loadFile(const fs::path& file);
    std::vector<std::shared_ptr<PluginInfo>> readModules(const std::string& filePath, void* handle,
                                                         const std::string& text);
    void collectCandidates(const fs::path& root, std::vector<fs::path>& files);
    bool isLeftAlone(const std::string& fileName) const;
    void fail(const std::string& filePath, const std::string& reason);
    void failFolder(const std::string& folderPath, const std::string& reason);

    // Flags and pattern are fixed at construction, so their getters read them without the lock.
    const PluginLoaderFlags flags;
    const GenICam::gcstring pattern;
    QRegularExpression regex;
    mutable std::mutex mutex;
    // Paths are compared as text, so "/a" and "/a/" are kept as two entries.
    GenICam::gcstring_vector paths;
    std::vector<std::shared_ptr<PluginInfo>> infos;
    // Canonical file path -> the infos read from it (empty for a file that failed).
    std::map<std::string, std::vector<std::shared_ptr<PluginInfo>>> files;
    std::vector<LoadFailure> failures;
};

PluginBaseLoader::PluginBaseLoader(PluginLoaderFlags flags, const GenICam::gcstring& fileNamePattern)
    : d(new Private(flags, fileNamePattern))
{
    if (!fileNamePattern.empty())
    {
        // The pattern must match the whole file name.
        d->regex.setPattern(QRegularExpression::anchoredPattern(QString::fromUtf8(fileNamePattern.c_str())));
        // Checked here so that a bad pattern fails at construction and not at the first file. An
        // empty pattern skips this block and excludes no file.
        if (!d->regex.isValid())
            throw GenICam::InvalidArgumentException("Invalid file name pattern passed.", "pluginbaseloader", __LINE__);
        d->regex.optimize();
    }
}

PluginBaseLoader::~PluginBaseLoader() = default;

std::vector<std::shared_ptr<PluginInfo>> PluginBaseLoader::addPluginPaths(const GenICam::gcstring_vector& paths)
{
    // All paths are checked before the first one is used, so a blank path leaves the loader
    // unchanged. Trimming serves just this test; the path is stored as passed.
    for (const GenICam::gcstring& path : paths)
    {
        if (Helper::trim(path).empty())
            throw GenICam::InvalidArgumentException("Empty plugin path passed.", "pluginbaseloader", __LINE__);
    }

    // The mutex is not recursive and stays held while plug-in code runs, so that code must not
    // call this loader's locking methods.
    std::lock_guard<std::mutex> lock(d->mutex);
    std::vector<std::shared_ptr<PluginInfo>> added;
    for (const GenICam::gcstring& path : paths)
    {
        // A path that is already known is still searched again below, which picks up files added
        // to it since the last call.
        if (std::find(d->paths.begin(), d->paths.end(), path) == d->paths.end())
            d->paths.push_back(path);

        const fs::path root(path.toStdString());
        std::error_code ec;
        std::vector<fs::path> candidates;
        if (fs::is_directory(root, ec))
        {
            d->collectCandidates(root, candidates);
        }
        else if (fs::is_regular_file(root, ec))
        {
            // The pattern applies to a file named directly just as it does to one found in a
            // folder.
            if (!d->isLeftAlone(root.filename().string()))
                candidates.push_back(root);
        }
        else
        {
            // This case is logged but adds no entry to the load failures.
            Utils::createLogEntry(Utils::Severity_Error, logCategory(),
                                  "PluginBaseLoader %p: Search path \"%s\" is neither a folder nor a file.",
                                  static_cast<const void*>(this), path.c_str());
            continue;
        }

        for (const fs::path& file : candidates)
        {
            const std::vector<std::shared_ptr<PluginInfo>> infos = d->loadFile(file);
            // A file reached through two of the passed paths has its infos in this result twice,
            // while the loader's own list holds them once.
            added.insert(added.end(), infos.begin(), infos.end());
        }
    }
    return added;
}

GenICam::gcstring_vector PluginBaseLoader::getPluginPaths() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->paths;
}

std::vector<std::shared_ptr<PluginInfo>> PluginBaseLoader::getPluginInfos() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->infos;
}

std::vector<PluginBaseLoader::LoadFailure> PluginBaseLoader::getLoadFailures() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->failures;
}

PluginLoaderFlags PluginBaseLoader::getFlags() const
{
    return d->flags;
}

GenICam::gcstring PluginBaseLoader::getFileNamePattern() const
{
    return d->pattern;
}

// The test for an empty pattern is needed because an empty regular expression matches every name
// and would exclude all files.
bool PluginBaseLoader::Private::isLeftAlone(const std::string& fileName) const
{
    // Files whose names match the pattern are no plug-ins of this loader.
    return !pattern.empty() && regex.match(QString::fromStdString(fileName)).hasMatch();
}

void PluginBaseLoader::Private::collectCandidates(const fs::path& root, std::vector<fs::path>& out)
{
    // Breadth first, each canonical folder once: links that lead back into the tree end, and a
    // file met through several folders is first met, and so recorded, under its shortest path.
    std::set<fs::path> visited;
    std::error_code ec;
    // With the root recorded, a link below it that points back to it resolves to a known path and
    // is not followed.
    visited.insert(fs::canonical(root, ec));
    std::vector<fs::path> level{root};
    while (!level.empty())
    {
        std::vector<fs::path> next;
        for (const fs::path& dir : level)
        {
            std::vector<fs::path> entries;
            std::error_code listEc;
            // The error-code forms keep an unreadable folder from throwing. An error during the
            // listing ends the loop and is handled just below.
            for (fs::directory_iterator it(dir, listEc), end; !listEc && it != end; it.increment(listEc))
                entries.push_back(it->path());
            if (listEc)
            {
                failFolder(dir.string(), listEc.message());
                // A listing that breaks off partway is dropped as a whole, including the entries
                // read so far.
                continue;
            }
            // Directory iteration has no defined order; sorting gives the same load order on each
            // run.
            std::sort(entries.begin(), entries.end());
            for (const fs::path& entry : entries)
            {
                std::error_code entryEc;
                // With an error code these tests return false on failure, so a dangling link
                // counts as neither folder nor file and is passed over.
                if (fs::is_directory(entry, entryEc))
                {
                    if (!flags.testFlag(PluginLoaderFlag::SearchSubdirectories))
                        continue;
                    const fs::path canonical = fs::canonical(entry, entryEc);
                    // insert reports whether the canonical path is new; the folder is queued under
                    // the path it was found at, not the canonical one.
                    if (!entryEc && visited.insert(canonical).second)
                        next.push_back(entry);
                }
                else if (fs::is_regular_file(entry, entryEc) && !isLeftAlone(entry.filename().string()))
                {
                    out.push_back(entry);
                }
            }
        }
        level = std::move(next);
    }
}

void PluginBaseLoader::Private::failFolder(const std::string& folderPath, const std::string& reason)
{
    Utils::createLogEntry(Utils::Severity_Error, logCategory(),
                          "PluginBaseLoader: Cannot list plug-in folder \"%s\": %s.", folderPath.c_str(),
                          reason.c_str());
    failures.push_back({GenICam::gcstring(folderPath), GenICam::gcstring("cannot list it: " + reason)});
}

void PluginBaseLoader::Private::fail(const std::string& filePath, const std::string& reason)
{
    Utils::createLogEntry(Utils::Severity_Error, logCategory(),
                          "PluginBaseLoader: Cannot load plug-in file \"%s\": %s.", filePath.c_str(), reason.c_str());
    failures.push_back({GenICam::gcstring(filePath), GenICam::gcstring(reason)});
}

// Returns the infos of one file and opens it just the first time. The table is keyed by canonical
// path, so two links to one file share an entry. A failed file keeps an empty entry and is neither
// tried nor logged again.
std::vector<std::shared_ptr<PluginInfo>> PluginBaseLoader::Private::loadFile(const fs::path& file)
{
    std::error_code ec;
    fs::path canonical = fs::canonical(file, ec);
    // If the path cannot be resolved, the path as given serves as the key.
    const std::string key = ec ? file.string() : canonical.string();
    const auto known = files.find(key);
    if (known != files.end())
        return known->second;

    // The path as found, not the canonical one, is opened and appears in infos and messages.
    const std::string filePath = file.string();
    // The entry exists before loading starts, so a failure is remembered too. References into a
    // std::map stay valid when other keys are added.
    std::vector<std::shared_ptr<PluginInfo>>& entry = files[key];
    try
    {
        // The dynamic loader would map a file cut short and read past its end, which ends the process.
        const std::string shortfall = sharedObjectShortfall(filePath);
        if (!shortfall.empty())
            throw FileError{shortfall};
        // Bound at once and never unloaded: the type registry keeps the plug-in's cast functions.
        const int mode =
            RTLD_NOW | RTLD_NODELETE | (flags.testFlag(PluginLoaderFlag::GlobalSymbols) ? RTLD_GLOBAL : RTLD_LOCAL);
        // Clears an older message, so that the one read after dlopen belongs to this call.
        dlerror();
        void* handle = dlopen(filePath.c_str(), mode);
        if (!handle)
        {
            const char* message = dlerror();
            throw FileError{message ? message : "the dynamic loader cannot open it"};
        }

        auto getVersion = reinterpret_cast<GetInterfaceVersionFunction>(dlsym(handle, "get_InterfaceVersion"));
        if (!getVersion)
            throw FileError{"it has no function get_InterfaceVersion"};
        // The version is compared before the description functions are looked up or called.
        const int version = getVersion();
        if (version != PluginBaseLoader::InterfaceVersion)
            throw FileError{"its interface version is " + std::to_string(version) + ", expected "
                            + std::to_string(PluginBaseLoader::InterfaceVersion)};

        auto createInfo = reinterpret_cast<CreateInfoFunction>(dlsym(handle, "create_StaticInfo"));
        auto destroyInfo = reinterpret_cast<DestroyInfoFunction>(dlsym(handle, "destroy_Info"));
        if (!createInfo)
            throw FileError{"it has no function create_StaticInfo"};
        if (!destroyInfo)
            throw FileError{"it has no function destroy_Info"};

        char* buffer = createInfo();
        if (!buffer)
            throw FileError{"create_StaticInfo returned no description"};
        // The buffer belongs to the plug-in, so the text is copied first and the buffer then goes
        // back to the plug-in's own destroy function.
        const std::string text(buffer);
        destroyInfo(&buffer);

        entry = readModules(filePath, handle, text);
    }
    catch (const FileError& error)
    {
        fail(filePath, error.reason);
        entry.clear();
    }
    catch (const std::exception& e)
    {
        fail(filePath, std::string("exception while reading it: ") + e.what());
        entry.clear();
    }
    catch (...)
    {
        fail(filePath, "unknown exception while reading it");
        entry.clear();
    }
    // Reached just once per file, since known files return early, so the list gains no duplicates.
    infos.insert(infos.end(), entry.begin(), entry.end());
    return entry;
}

// Makes one info per record of the description. A description that cannot be parsed at all fails
// the whole file through FileError, while a fault in one module stays with that module's info.
std::vector<std::shared_ptr<PluginInfo>> PluginBaseLoader::Private::readModules(const std::string& filePath,
                                                                                void* handle, const std::string& text)
{
    std::vector<PluginInfo::Record> records;
    try
    {
        records = parseStaticDescription(filePath, text);
    }
    catch (const StaticDescriptionError& error)
    {
        throw FileError{std::string("its ") + error.what()};
    }

    std::vector<std::shared_ptr<PluginInfo>> result;
    for (std::size_t index = 0; index < records.size(); ++index)
    {
        PluginInfo::Record& record = records[index];
        PluginInfoImpl::CreateFunction create = nullptr;
        PluginInfoImpl::DestroyFunction destroy = nullptr;
        // A record the parser has already marked keeps its message and skips the symbol lookup.
        if (record.errorMessage.empty())
        {
            // The function names come from the record: a module named "Foo" needs create_Foo and
            // destroy_Foo.
            const std::string createName = "create_" + record.name.toStdString();
            const std::string destroyName = "destroy_" + record.name.toStdString();
            create = reinterpret_cast<PluginInfoImpl::CreateFunction>(dlsym(handle, createName.c_str()));
            destroy = reinterpret_cast<PluginInfoImpl::DestroyFunction>(dlsym(handle, destroyName.c_str()));
            // Both functions are required, because an object that was created must be handed back
            // to its module to be destroyed.
            if (!create)
                record.errorMessage = "it has no function " + createName;
            else if (!destroy)
                record.errorMessage = "it has no function " + destroyName;
        }
        if (!record.errorMessage.empty())
        {
            Utils::createLogEntry(Utils::Severity_Error, logCategory(),
                                  "PluginBaseLoader: Module %d (\"%s\") of plug-in file \"%s\" cannot be used: %s.",
                                  static_cast<int>(index), record.name.c_str(), filePath.c_str(),
                                  record.errorMessage.c_str());
            // If just the destroy function is missing, create is set at this point; clearing both
            // leaves an info with an error no function to call.
            create = nullptr;
            destroy = nullptr;
        }
        // The record is moved from here, so the log call above has to come first.
        result.push_back(std::make_shared<PluginInfoImpl>(std::move(record), handle, create, destroy));
    }
    return result;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
