// The stand-in host's tools as it hands them to the editors.

#include "toolcatalog.h"

#include "isolatedsettings.h"

#include <vantixlumettrove/colorclassifier.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/iobject.h>

#include <QCoreApplication>
#include <QtTest>

#include <dlfcn.h>

namespace {
const char* const ColorClassifierType = "Plugin::VantixLumetTrove::ColorClassifier";
const char* const EditorContext = "Plugin::VantixLumetTroveCompanion::ColorClassifierEditor";
const char* const AsksForTeaching =
    "Changes have been made that require teaching. To teach the new model, click the <b>Teach</b> button.";
} // namespace

class tst_ToolCatalog : public QObject
{
    Q_OBJECT

private slots:
    void colourClassifierAsksForTeachingAsItsEditorWouldSay();

private:
    // Read by the plug-in once, when its first editor is built.
    IsolatedSettings m_settings{QStringLiteral("ja")};
};

// The colour classifier's preset teach state is worded as its editor words it in the run's language: the
// editor shows the stored message as it is, so an English one would stand in a Japanese dialog.
void tst_ToolCatalog::colourClassifierAsksForTeachingAsItsEditorWouldSay()
{
    // The plug-in carries the catalogues; the tool is set up before any editor exists, as the host does.
    void* plugin = dlopen(VANTIX_PLUGIN_FILE, RTLD_NOW);
    QVERIFY2(plugin, dlerror());
    const auto tool = ToolCatalog::createTool(ColorClassifierType);
    using namespace Vantix::DataProcessing;
    const HostImage::ImagePtr image(new Core::Image(Vantix::PixelType_RGB8, 320, 240, 0,
                                                    Core::HeapBufferProvider::create(),
                                                    std::make_shared<Threading::RecursiveMutex>()));
    QVERIFY(ToolCatalog::setInputImage(ColorClassifierType, tool, image));
    const auto& state =
        static_cast<Plugin::VantixLumetTrove::ColorClassifier*>(tool.get())->pendingSettings().teachState;

    // An editor of the run installs the plug-in's translation; its wording is then the application's.
    using Create = Utils::IObject* (*)();
    using Destroy = void (*)(Utils::IObject*);
    const auto create = reinterpret_cast<Create>(dlsym(plugin, "create_ColorClassifierBasicEditor"));
    const auto destroy = reinterpret_cast<Destroy>(dlsym(plugin, "destroy_ColorClassifierBasicEditor"));
    QVERIFY(create && destroy);
    destroy(create());
    const QString editorWording = QCoreApplication::translate(EditorContext, AsksForTeaching);
    QVERIFY(editorWording != QLatin1String(AsksForTeaching));

    QCOMPARE(state.id(), 3);
    QCOMPARE(QString::fromUtf8(state.messageRich().c_str()), editorWording);
}

QTEST_MAIN(tst_ToolCatalog)
#include "tst_toolcatalog.moc"
