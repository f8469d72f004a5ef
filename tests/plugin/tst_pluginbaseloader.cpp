/*
 * Runs PluginBaseLoader on a folder of fixture libraries and on temporary folders, and checks the
 * infos it returns, the failures it keeps and the records it logs. The usual course is to set up a
 * LogCapture, build a loader with EditorPattern, call addPluginPaths and then compare the three
 * results. The capture has to exist before the loader works, or its records are missed. Files and
 * modules are picked out of the returned list by exact path and by name.
 */
#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/pluginbaseloader.h>
#include <vantixdataprocessingcore/plugininfoimpl.h>

#include <gcbase/exceptions.h>

#include "logcapture.h"
#include "runawayguard.h"

#include <QtTest>

#include <algorithm>

#include <dlfcn.h>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace Vantix::DataProcessing::Core;

namespace {

// Matches a name in which no character is followed by "Editor", and the loader leaves matching
// names alone. In "libFooEditor" the last "o" before "Editor" breaks the match, so that file is
// loaded.
const char* const EditorPattern = "^(.(?!(Editor)))*$";

// The result has to equal the path the loader reports character for character, because infosOf
// compares plain strings without normalising them.
std::string fixture(const char* fileName)
{
    return std::string(VANTIX_FIXTURE_DIR) + "/" + fileName;
}

// Keeps the loader's order, so front() of the result is the first module reported for the file. An
// unknown file gives an empty list.
std::vector<std::shared_ptr<PluginInfo>> infosOf(const std::vector<std::shared_ptr<PluginInfo>>& infos,
                                                 const std::string& file)
{
    std::vector<std::shared_ptr<PluginInfo>> result;
    for (const auto& info : infos)
        if (info->getFilePath().toStdString() == file)
            result.push_back(info);
    return result;
}

// Returns the first info with this name, or null. Only the name is compared, so callers pass the
// infos of a single library, where a module of another file cannot be picked by mistake.
std::shared_ptr<PluginInfo> module(const std::vector<std::shared_ptr<PluginInfo>>& infos, const char* name)
{
    for (const auto& info : infos)
        if (info->getName() == name)
            return info;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and calls a slot ending in _data first to fill the
// rows for its namesake. Every test builds its own loader, so the class needs no members for
// shared state.
class tst_PluginBaseLoader : public QObject
{
    Q_OBJECT

private slots:
    void filePattern_data();
    void filePattern();
    void loadsFixtureFolder();
    void brokenFiles_data();
    void brokenFiles();
    void cutCopiesBesideTheRealPlugin_data();
    void cutCopiesBesideTheRealPlugin();
    void createsAndDestroysResources();
    void reportsFilesAgainWithoutReloading();
    void searchesSubfoldersOnRequest();
    void refusesBadArguments();
    void linksIntoTheTreeAreFollowedOnce_data();
    void linksIntoTheTreeAreFollowedOnce();
    void unlistableFolderIsReported();
};

void tst_PluginBaseLoader::filePattern_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("leftAlone");
    QTest::newRow("editor plug-in") << "libVantixLumetTroveEditor.so" << false;
    QTest::newRow("no Editor") << "libVantixLumetTrove.so" << true;
    QTest::newRow("lower case") << "libeditor.so" << true;
    // This name has no ".so" either: the pattern alone decides, and the loader is expected to try
    // the file whatever its suffix.
    QTest::newRow("Editor at the end") << "libFooEditor" << false;
    // The look-ahead is tested only after a character has been consumed, so "Editor" at position 0
    // goes unseen and the name still matches.
    QTest::newRow("Editor at the start") << "Editor.so" << true;
    QTest::newRow("two dots") << "libFixture.DottedEditor.so" << false;
}

// The pattern the framework passes matches exactly the names the loader must leave alone.
void tst_PluginBaseLoader::filePattern()
{
    QFETCH(QString, fileName);
    QFETCH(bool, leftAlone);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no library");
    // Closing writes the buffered bytes out before the loader opens the file.
    file.close();

    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    // The folder holds this one file, so an empty failure list means that the file was never
    // tried.
    loader.addPluginPaths({dir.path().toStdString()});
    // A file the loader tries to open fails (it is no library) and is reported.
    QCOMPARE(loader.getLoadFailures().empty(), leftAlone);
}

void tst_PluginBaseLoader::loadsFixtureFolder()
{
    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    const auto infos = loader.addPluginPaths({VANTIX_FIXTURE_DIR});
    QCOMPARE(loader.getPluginPaths(), GenICam::gcstring_vector{VANTIX_FIXTURE_DIR});
    // The loader keeps every info it has handed out; for a single call on a fresh loader both
    // lists have the same length.
    QCOMPARE(loader.getPluginInfos().size(), infos.size());

    // The helper library without "Editor" in its name aborts when loaded: being here proves it was left alone.
    QVERIFY(infosOf(infos, fixture("libFixtureHelper.so")).empty());

    const auto good = infosOf(infos, fixture("libFixtureGoodEditor.so"));
    // The count includes modules that report an error, such as "MissingEditor" below: a faulty
    // module stays in the list and does not cost its neighbours.
    QCOMPARE(good.size(), std::size_t(6));
    const auto first = good.front();
    QCOMPARE(first->getName(), GenICam::gcstring("GoodEditor"));
    QCOMPARE(first->getTypeName(), GenICam::gcstring("FixtureGood::Editor"));
    QCOMPARE(first->getInterfaceType(), int(PluginInterfaceType_Companion));
    QCOMPARE(first->getDisplayName(), GenICam::gcstring("Fixture GoodEditor"));
    QCOMPARE(first->getShortDescription(), GenICam::gcstring("Short GoodEditor"));
    QCOMPARE(first->getDetailedDescription(), GenICam::gcstring("Detailed GoodEditor"));
    QCOMPARE(first->getCategory(), GenICam::gcstring("Default"));
    QCOMPARE(first->getSupportedTypeNames(), GenICam::gcstring_vector{"Plugin::VantixLumetTrove::RegionSelection"});
    QCOMPARE(first->getVendor(), GenICam::gcstring("Corvane"));
    QVERIFY(!first->hasDynamicInfo());
    QVERIFY(!first->hasError());

    // A module without create function is reported with its error, and one log record names file and reason.
    const auto missing = module(good, "MissingEditor");
    QVERIFY(missing);
    QVERIFY(missing->hasError());
    QVERIFY(missing->getErrorMessage().toStdString().find("create_MissingEditor") != std::string::npos);
    // The file gives six infos but only one record with its name, so the other modules log nothing
    // that mentions it.
    QCOMPARE(log.count("libFixtureGoodEditor.so"), 1);
    QCOMPARE(log.count("create_MissingEditor", 3), 1);

    // "InterfaceType" "Tool" is reported as another interface type.
    const auto tool = infosOf(infos, fixture("libFixtureToolInterfaceEditor.so"));
    // The loader does not filter by interface type; telling companions from tools is left to
    // whoever reads the infos.
    QCOMPARE(tool.size(), std::size_t(1));
    QCOMPARE(tool.front()->getInterfaceType(), int(PluginInterfaceType_Tool));

    // Files whose modules the core cannot judge are read as they are.
    QCOMPARE(infosOf(infos, fixture("libFixtureUnregisteredEditor.so")).size(), std::size_t(1));
    QCOMPARE(infosOf(infos, fixture("libFixture.DottedEditor.so")).size(), std::size_t(1));
}

void tst_PluginBaseLoader::brokenFiles_data()
{
    QTest::addColumn<QString>("fileName");
    // A fragment that has to appear both in the log record and in the stored failure.
    QTest::addColumn<QString>("reason");
    // The dynamic loader's own message starts with the path.
    QTest::newRow("no library") << "libNotALibraryEditor.so" << VANTIX_FIXTURE_DIR "/libNotALibraryEditor.so: ";
    QTest::newRow("wrong version") << "libFixtureWrongVersionEditor.so"
                                   << "interface version is 3, expected 2";
    QTest::newRow("no version") << "libFixtureNoVersionEditor.so"
                                << "no function get_InterfaceVersion";
    QTest::newRow("bad JSON") << "libFixtureBadJsonEditor.so"
                              << "does not parse";
    QTest::newRow("no modules") << "libFixtureNoModulesEditor.so"
                                << "lacks the member \"Modules\"";
}

// Each broken file gives one log record with its name and the reason, and no infos.
void tst_PluginBaseLoader::brokenFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    // The whole folder is loaded for every row, so each broken file is met together with the
    // others and has to be picked out by its path.
    const auto infos = loader.addPluginPaths({VANTIX_FIXTURE_DIR});
    const std::string path = fixture(fileName.toUtf8().constData());
    QVERIFY(infosOf(infos, path).empty());
    QCOMPARE(log.count(path), 1);
    // As all broken files are loaded together, this also requires that no second file fails with
    // the same text. A new fixture with an equal fault would break the count.
    QCOMPARE(log.count(reason.toStdString(), 3), 1);

    const auto failures = loader.getLoadFailures();
    // The list holds the failures of the whole folder, so the entry is looked up by path and not
    // by position.
    const auto failure =
        std::find_if(failures.begin(), failures.end(), [&](const auto& f) { return f.filePath.toStdString() == path; });
    QVERIFY(failure != failures.end());
    QVERIFY(failure->reason.toStdString().find(reason.toStdString()) != std::string::npos);
    // The good file still loaded beside it.
    QCOMPARE(infosOf(infos, fixture("libFixtureGoodEditor.so")).size(), std::size_t(6));
}

void tst_PluginBaseLoader::cutCopiesBesideTheRealPlugin_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("reason");
    // A 64-bit ELF header is 64 bytes long, so a file of 40 bytes ends within it.
    QTest::newRow("inside the ELF header") << qint64(40) << "it ends at byte 40, but its ELF header reaches to byte 64";
    // Program headers take 56 bytes each. Where they directly follow the 64-byte header, 300 bytes
    // leave 236 for them: four whole entries and part of a fifth.
    QTest::newRow("inside the program headers") << qint64(300) << "it ends at byte 300, but its program headers reach";
    // The text stops before the second number, because the end of the load segments depends on how
    // the plug-in was built. The test compares only the start of the reason, so the open end is
    // enough.
    for (const qint64 length : {2 * 1024, 20 * 1024, 100 * 1024, 1024 * 1024})
        QTest::addRow("%lld bytes", length)
            << length << QStringLiteral("it ends at byte %1, but its load segments reach to byte ").arg(length);
    // The section headers come last.
    const qint64 size = QFileInfo(QStringLiteral(VANTIX_PLUGIN_FILE)).size();
    // Both numbers come from the real file: a plug-in of 5000 bytes would be cut to 4999, and its
    // section headers would reach to byte 5000.
    QTest::newRow("one byte short")
        << size - 1
        << QStringLiteral("it ends at byte %1, but its section headers reach to byte %2").arg(size - 1).arg(size);
}

// A copy of the plug-in cut short, as a failed copy or download leaves it, is refused with its reason
// (the dynamic loader would map it and die reading past its end); the plug-in beside it loads.
void tst_PluginBaseLoader::cutCopiesBesideTheRealPlugin()
{
    QFETCH(qint64, length);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A link is enough for the intact plug-in, and the loader is expected to report it under the
    // link's path, not the target's.
    QVERIFY(
        QFile::link(QStringLiteral(VANTIX_PLUGIN_FILE), dir.filePath(QStringLiteral("libVantixLumetTroveEditor.so"))));
    QFile plugin(QStringLiteral(VANTIX_PLUGIN_FILE));
    QFile cut(dir.filePath(QStringLiteral("libCutEditor.so")));
    QVERIFY(plugin.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    // read() may return fewer bytes than asked for, so comparing the written count proves that the
    // copy really has the length the reason will name.
    QCOMPARE(cut.write(plugin.read(length)), length);
    cut.close();

    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    const auto infos = loader.addPluginPaths({dir.path().toStdString()});
    const std::string cutPath = cut.fileName().toStdString();
    QVERIFY(infosOf(infos, cutPath).empty());
    // The intact plug-in holds 18 modules; this number has to follow when modules are added or
    // removed.
    QCOMPARE(infosOf(infos, dir.filePath(QStringLiteral("libVantixLumetTroveEditor.so")).toStdString()).size(),
             std::size_t(18));
    const auto failures = loader.getLoadFailures();
    // Exactly one failure: the cut copy must not be recorded twice, nor the plug-in beside it be
    // drawn in.
    QCOMPARE(failures.size(), std::size_t(1));
    QCOMPARE(failures.front().filePath.toStdString(), cutPath);
    QVERIFY2(QString::fromStdString(failures.front().reason.toStdString())
                 .startsWith(QStringLiteral("it is cut short: ") + reason),
             failures.front().reason.c_str());
    QCOMPARE(log.count("Cannot load plug-in file \"" + cutPath + "\": it is cut short: ", 3), 1);
}

void tst_PluginBaseLoader::createsAndDestroysResources()
{
    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    // addPluginPaths takes the path of a single file as well as that of a folder.
    const auto good = loader.addPluginPaths({fixture("libFixtureGoodEditor.so")});
    QCOMPARE(good.size(), std::size_t(6));

    // Resources of a module come from its create function and go back through its destroy function.
    const auto disguised = std::dynamic_pointer_cast<PluginInfoImpl>(module(good, "DisguisedEditor"));
    QVERIFY(disguised);
    // Looked up through the module's own library handle, so the counter read is the one in the
    // library whose destroy function is under test.
    auto destroyCalls = reinterpret_cast<int (*)()>(dlsym(disguised->getLibraryHandle(), "fixture_destroyCalls"));
    QVERIFY(destroyCalls);
    // The counter lives in the library and not in the loader, so the test compares a difference
    // and does not rely on a start at zero.
    const int before = destroyCalls();
    Vantix::DataProcessing::Utils::IObject* object = disguised->createPluginResource(PluginResourcePool());
    QVERIFY(object);
    QVERIFY(object->getTypeInfo(false).isValid());
    disguised->destroyPluginResource(object);
    // Null has to be accepted and must not reach the counting destroy function: two calls here,
    // but the counter rises by one.
    disguised->destroyPluginResource(nullptr);
    QCOMPARE(destroyCalls(), before + 1);

    // A constructor that throws leaves through createPluginResource with its message, logged once.
    const auto throwing = std::dynamic_pointer_cast<PluginInfoImpl>(module(good, "ThrowingEditor"));
    // The log count after this line covers the whole test, so the failing constructor must not be
    // run a second time before it.
    QVERIFY_EXCEPTION_THROWN(throwing->createPluginResource(PluginResourcePool()), GenICam::RuntimeException);
    QCOMPARE(log.count("Fixture editor refuses to be built.", 4), 1);

    // A module without create function refuses.
    const auto missing = std::dynamic_pointer_cast<PluginInfoImpl>(module(good, "MissingEditor"));
    QVERIFY_EXCEPTION_THROWN(missing->createPluginResource(PluginResourcePool()), GenICam::RuntimeException);
}

void tst_PluginBaseLoader::reportsFilesAgainWithoutReloading()
{
    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    const auto first = loader.addPluginPaths({fixture("libFixtureGoodEditor.so")});
    // The folder contains the file loaded a line earlier, so the loader meets it a second time by
    // another route.
    const auto again = loader.addPluginPaths({VANTIX_FIXTURE_DIR});
    // The file met again is reported with the same infos, and held once.
    const auto good = infosOf(again, fixture("libFixtureGoodEditor.so"));
    QCOMPARE(good.size(), first.size());
    // Compares shared pointers, so the very same object has to come back, not an equal copy.
    QCOMPARE(good.front(), first.front());
    // Meeting the file twice must leave six infos in the loader, not twelve.
    QCOMPARE(infosOf(loader.getPluginInfos(), fixture("libFixtureGoodEditor.so")).size(), first.size());
    // Both paths are kept as given, although the first lies inside the second.
    QCOMPARE(loader.getPluginPaths().size(), std::size_t(2));
}

void tst_PluginBaseLoader::searchesSubfoldersOnRequest()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    // The link's name contains "Editor" after its first character, so the pattern lets it through
    // and only the depth of the search decides.
    QVERIFY(QFile::link(QString::fromStdString(fixture("libFixtureGoodEditor.so")),
                        dir.filePath(QStringLiteral("sub/libLinkedEditor.so"))));

    PluginBaseLoader flat(PluginLoaderFlags(), EditorPattern);
    // Without the sub-folder flag the plug-in one level down is not found, and that is an empty
    // result, not an error.
    QVERIFY(flat.addPluginPaths({dir.path().toStdString()}).empty());
    PluginBaseLoader deep(PluginLoaderFlag::SearchSubdirectories | PluginLoaderFlag::GlobalSymbols, EditorPattern);
    QVERIFY(deep.getFlags().testFlag(PluginLoaderFlag::GlobalSymbols));
    QCOMPARE(deep.addPluginPaths({dir.path().toStdString()}).size(), std::size_t(6));
}

void tst_PluginBaseLoader::refusesBadArguments()
{
    // The pattern is compiled in the constructor, so a malformed one is refused before any path is
    // searched.
    QVERIFY_EXCEPTION_THROWN(PluginBaseLoader(PluginLoaderFlags(), "(unclosed"), GenICam::InvalidArgumentException);
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    QVERIFY_EXCEPTION_THROWN(loader.addPluginPaths({"  "}), GenICam::InvalidArgumentException);
    // A refused path must not be recorded, so the check for blanks has to come before the path is
    // stored.
    QVERIFY(loader.getPluginPaths().empty());

    // A path that does not exist is logged, not thrown.
    LogCapture log;
    QVERIFY(loader.addPluginPaths({"/nonexistent/plugins"}).empty());
    QCOMPARE(log.count("/nonexistent/plugins", 3), 1);
}

void tst_PluginBaseLoader::linksIntoTheTreeAreFollowedOnce_data()
{
    // Each entry reads "link:target", with the link's path counted from the root folder and the
    // target counted from the folder that holds the link.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("pluginFolder");
    QTest::addColumn<QString>("recordedUnder");
    QTest::newRow("one link to itself") << QStringList{QStringLiteral("self:.")} << QString()
                                        << QStringLiteral("libLinkedEditor.so");
    // With two such links, a walk that follows them blindly visits 2 folders at the first level, 4
    // at the second and 1024 at the tenth.
    QTest::newRow("two links to itself") << QStringList{QStringLiteral("a:."), QStringLiteral("b:.")} << QString()
                                         << QStringLiteral("libLinkedEditor.so");
    QTest::newRow("a sub-folder linking back up") << QStringList{QStringLiteral("sub/up:..")} << QStringLiteral("sub")
                                                  << QStringLiteral("sub/libLinkedEditor.so");
    // The link "back" leads from deep/er two levels up to the root. The plug-in can be reached as
    // deep/er/libLinkedEditor.so and as z/libLinkedEditor.so, and the second is shorter although
    // it runs through a link.
    QTest::newRow("a short link to a deep folder")
        << QStringList{QStringLiteral("deep/er/back:../.."), QStringLiteral("z:deep/er")} << QStringLiteral("deep/er")
        << QStringLiteral("z/libLinkedEditor.so");
}

// Folder links that lead back into the searched tree: every folder is searched once, and the
// plug-in is recorded under its shortest path.
void tst_PluginBaseLoader::linksIntoTheTreeAreFollowedOnce()
{
    QFETCH(QStringList, links);
    QFETCH(QString, pluginFolder);
    QFETCH(QString, recordedUnder);
    QTemporaryDir dir;
    const QDir root(dir.path());
    // Both folder trees are made for every row, so rows that do not use them also show that empty
    // folders do no harm.
    QVERIFY(root.mkpath(QStringLiteral("sub")) && root.mkpath(QStringLiteral("deep/er")));
    const QString plugin = root.filePath(pluginFolder.isEmpty() ? QStringLiteral("libLinkedEditor.so")
                                                                : pluginFolder + QStringLiteral("/libLinkedEditor.so"));
    QVERIFY(QFile::link(QString::fromStdString(fixture("libFixtureGoodEditor.so")), plugin));
    for (const QString& link : links)
    {
        // Splits at the first colon: "sub/up:.." gives the name "sub/up" and the target "..".
        const QString name = link.section(QLatin1Char(':'), 0, 0);
        const QString target = link.section(QLatin1Char(':'), 1);
        // The target is passed on as a relative path, which the system resolves from the link's
        // own folder, not from the working directory.
        QVERIFY(QFile::link(target, root.filePath(name)));
    }

    PluginBaseLoader loader(PluginLoaderFlag::SearchSubdirectories, EditorPattern);
    // A walk that follows the links again and again doubles its folders at every level.
    std::vector<std::shared_ptr<PluginInfo>> infos;
    {
        // The guard lives in its own block so that it covers the search alone; infos is declared
        // outside to outlive it.
        RunawayGuard guard;
        infos = loader.addPluginPaths({dir.path().toStdString()});
    }
    // The six modules of one file. A higher count would mean that the plug-in was reported again
    // by another route.
    QCOMPARE(infos.size(), std::size_t(6));
    for (const auto& info : infos)
        QCOMPARE(QString::fromStdString(info->getFilePath().toStdString()), root.filePath(recordedUnder));
}

// A folder that cannot be listed is named with the reason, in the log and among the failures.
void tst_PluginBaseLoader::unlistableFolderIsReported()
{
    QTemporaryDir dir;
    // Takes away all rights, the owner's too, so that listing the folder fails with "Permission
    // denied".
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions()));
    LogCapture log;
    PluginBaseLoader loader(PluginLoaderFlags(), EditorPattern);
    // Root lists any folder; as nobody it cannot list this one.
    const bool root = geteuid() == 0;
    // setfsuid changes only the identity used for file access and leaves the effective user as
    // root, which is what allows the switch back. No check may stand between the two calls: a
    // failing QVERIFY returns at once and would leave the following code running as nobody.
    if (root)
        setfsuid(65534);
    const auto infos = loader.addPluginPaths({dir.path().toStdString()});
    if (root)
        setfsuid(0);
    // The rights come back before the first check, because a failing check leaves the function and
    // QTemporaryDir then has to list and remove the folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(infos.empty());
    const std::string expected = "Cannot list plug-in folder \"" + dir.path().toStdString() + "\": Permission denied.";
    QCOMPARE(log.count(expected, 3), 1);
    const auto failures = loader.getLoadFailures();
    QCOMPARE(failures.size(), std::size_t(1));
    QCOMPARE(failures.front().filePath.toStdString(), dir.path().toStdString());
    // The stored reason leaves out the path and the full stop of the log record, as the failure
    // carries the path in its own field.
    QCOMPARE(failures.front().reason.toStdString(), std::string("cannot list it: Permission denied"));
}

QTEST_MAIN(tst_PluginBaseLoader)
#include "tst_pluginbaseloader.moc"
