/*
 * Checks how plug-in files become editor factories, from the name derived for a path to the list a
 * loader holds after a scan. The static factoryNameForFile() is compared with a table of paths;
 * the other tests call addPluginPaths() on folders or files and read the result back with
 * getEditorFactories(). A file whose derived name is no valid factory name makes addPluginPaths()
 * throw with the file's path in the message. Each test has its own loader, so no factory carries
 * over from one to the next.
 */
#include <vantixdataprocessinggui/core/ieditorfactory.h>
#include <vantixdataprocessinggui/core/internal/plugineditorloader.h>

#include <gcbase/exceptions.h>

#include "fixtures.h"
#include "logcapture.h"

#include <QtTest>

using Vantix::DataProcessing::Core::PluginLoaderFlags;
using Vantix::DataProcessingGui::Core::PluginEditorLoader;

class tst_PluginEditorLoader : public QObject
{
    Q_OBJECT

private slots:
    void factoryName_data();
    void factoryName();
    void realPlugin();
    void fixtureFolder();
    void unnamedFileIsNamed_data();
    void unnamedFileIsNamed();
};

// The rows spell out the rule: drop everything up to the last slash or backslash, split at the
// last dot, upper-case the first byte of both parts and join them behind the prefix.
// "/opt/x/libVantixLumetTroveEditor.so" gives "LibVantixLumetTroveEditor" and "So".
void tst_PluginEditorLoader::factoryName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plug-in") << QByteArray("/opt/x/libVantixLumetTroveEditor.so")
                             << QByteArray("PluginEditorFactoryLibVantixLumetTroveEditorSo");
    QTest::newRow("backslashes") << QByteArray("C:\\x\\libVantixLumetTroveEditor.so")
                                 << QByteArray("PluginEditorFactoryLibVantixLumetTroveEditorSo");
    QTest::newRow("bare name") << QByteArray("libVantixLumetTroveEditor.so")
                               << QByteArray("PluginEditorFactoryLibVantixLumetTroveEditorSo");
    // Only the last dot goes, so the name keeps the first one. fixtureFolder() relies on this, as
    // a dot makes the factory name invalid.
    QTest::newRow("two dots") << QByteArray("/p/libFixture.DottedEditor.so")
                              << QByteArray("PluginEditorFactoryLibFixture.DottedEditorSo");
    QTest::newRow("no dot") << QByteArray("/p/libEditor") << QByteArray("PluginEditorFactoryLibEditor");
    QTest::newRow("trailing dot") << QByteArray("/p/libEditor.") << QByteArray("PluginEditorFactoryLibEditor");
    // Both parts are empty here, which leaves nothing to upper-case and just the prefix.
    QTest::newRow("only a dot") << QByteArray("/p/.") << QByteArray("PluginEditorFactory");
    QTest::newRow("empty base name") << QByteArray("/p/") << QByteArray("PluginEditorFactory");
    QTest::newRow("empty path") << QByteArray("") << QByteArray("PluginEditorFactory");
    // The literals are split because "d" is a hex digit and would otherwise be read as part of the
    // \xe9 escape. The byte is expected back unchanged.
    QTest::newRow("high byte") << QByteArray("/p/\xe9"
                                             "ditor.\xe9")
                               << QByteArray("PluginEditorFactory\xe9"
                                             "ditor\xe9");
}

// The name never reads past the file name and upper-cases bytes as unsigned characters.
void tst_PluginEditorLoader::factoryName()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    const GenICam::gcstring derived =
        PluginEditorLoader::factoryNameForFile(GenICam::gcstring(path.constData(), std::size_t(path.size())));
    // Built with the explicit size, so surplus bytes after the name would show up as a difference.
    QCOMPARE(QByteArray(derived.c_str(), int(derived.size())), name);
}

void tst_PluginEditorLoader::realPlugin()
{
    PluginEditorLoader loader{PluginLoaderFlags()};
    QVERIFY(loader.getEditorFactories().empty());
    loader.addPluginPaths({VANTIX_PLUGIN_DIR});
    const auto factories = loader.getEditorFactories();
    QCOMPARE(factories.size(), std::size_t(1));
    QCOMPARE(factories.front()->getName(), GenICam::gcstring("PluginEditorFactoryLibVantixLumetTroveEditorSo"));
    // This is the number of editors in the real plug-in and has to be changed along with it.
    QCOMPARE(factories.front()->getEditorDescriptors().size(), std::size_t(18));
    // The path comes back as it was given, as the folder and not as the file found in it.
    QCOMPARE(loader.getPluginPaths(), GenICam::gcstring_vector{VANTIX_PLUGIN_DIR});
}

// Of the fixture folder only the good file gives a factory. The dotted file name makes no valid
// factory name: that exception comes out, after the other files got their factories.
void tst_PluginEditorLoader::fixtureFolder()
{
    LogCapture log;
    PluginEditorLoader loader{PluginLoaderFlags()};
    try
    {
        loader.addPluginPaths({VANTIX_FIXTURE_DIR});
        QFAIL("the dotted file name was accepted");
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        // The loader puts the file's path in front of the factory's own message, which alone would
        // not tell which file is meant.
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Cannot use the plug-in file \"" VANTIX_FIXTURE_DIR
                                "/libFixture.DottedEditor.so\": No valid factory name passed."));
    }
    // The factory logs its message once, without the path. The record includes a source position,
    // so moving that throw means changing the number here.
    QCOMPARE(
        log.count(
            "PluginEditorWidgetFactory failed. Message: \"No valid factory name passed.\" (plugineditorwidgetfactory:37)",
            3),
        1);

    // The exception does not undo the scan: the good file's factory can still be fetched.
    auto factories = loader.getEditorFactories();
    QCOMPARE(factories.size(), std::size_t(1));
    QCOMPARE(factories.front()->getName(), GenICam::gcstring("PluginEditorFactoryLibFixtureGoodEditorSo"));
    // The other interface type, the unregistered type and the type that is no editor go silently.
    QCOMPARE(log.count("FixtureToolInterface"), 0);
    QCOMPARE(log.count("FixtureUnregistered"), 0);
    QCOMPARE(log.count("FixtureNotEditorType"), 0);

    // The good file met again through another path adds no second factory.
    loader.addPluginPaths({Fixtures::goodFile()});
    factories = loader.getEditorFactories();
    QCOMPARE(factories.size(), std::size_t(1));
}

// Neither name is valid once derived: "libX-Editor.so" gives "PluginEditorFactoryLibX-EditorSo"
// with its dash, and "libXEditor.so.1" is split at the last dot and gives
// "PluginEditorFactoryLibXEditor.so1", which still has one.
void tst_PluginEditorLoader::unnamedFileIsNamed_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("a dash") << QStringLiteral("libX-Editor.so");
    QTest::newRow("a version") << QStringLiteral("libXEditor.so.1");
}

// A stray editor file whose name gives no factory name: the error names the file.
void tst_PluginEditorLoader::unnamedFileIsNamed()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // The link leads to the good plug-in, so the odd file name is the one thing that can cause the
    // refusal.
    QVERIFY(QFile::link(QString::fromStdString(Fixtures::goodFile()), path));
    PluginEditorLoader loader{PluginLoaderFlags()};
    QCOMPARE(Fixtures::messageOf<GenICam::InvalidArgumentException>(
                 [&] { loader.addPluginPaths({dir.path().toStdString()}); }),
             QStringLiteral("Cannot use the plug-in file \"%1\": No valid factory name passed.").arg(path));
}

QTEST_MAIN(tst_PluginEditorLoader)
#include "tst_plugineditorloader.moc"
