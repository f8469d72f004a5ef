/*
 * Tests the factory that creates editors from the plug-in records of one file. A PluginBaseLoader
 * reads the fixture file into records, create() wraps them in a named factory, and the factory
 * then lists descriptors and builds editors by type. initTestCase() prepares the loader, records
 * and factory that the other slots share, so it has to succeed first. Slots that need a factory
 * without a past, or with other records, create their own. Counts of live editors and destroy
 * calls are compared with their values at the start of a slot, not with zero.
 */
#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/internal/plugineditorwidgetfactory.h>

#include <vantixdataprocessingcore/pluginbaseloader.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include "fixtures.h"
#include "logcapture.h"

#include <QtTest>

using namespace Vantix::DataProcessing;
using Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorDescriptor;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Core::IEditorWidgetFactory;
using Vantix::DataProcessingGui::Core::Internal::PluginEditorWidgetFactory;
using Fixtures::messageOf;

class tst_PluginEditorWidgetFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void objectProtocol();
    void descriptors();
    void createsEditors();
    void createFailures();
    void brokenModulesAreSkipped();
    void brokenModuleLoggedOnce();
    void forgetsDestroyedEditors();

private:
    // Declared first and so destroyed last, after the factory and the records that came from it.
    std::unique_ptr<Core::PluginBaseLoader> m_loader;
    // Tests pick records by position: 0 is used as a good one, 1 is SecondEditor, and 5 carries an
    // error.
    std::vector<std::shared_ptr<Core::PluginInfo>> m_infos;
    std::shared_ptr<PluginEditorWidgetFactory> m_factory;
};

void tst_PluginEditorWidgetFactory::initTestCase()
{
    // The pattern matches a text in which no character is followed by "Editor": "libTool.so"
    // matches, "libGoodEditor.so" does not.
    m_loader.reset(new Core::PluginBaseLoader(Core::PluginLoaderFlags(), "^(.(?!(Editor)))*$"));
    m_infos = m_loader->addPluginPaths({Fixtures::goodFile()});
    // Two of the six are broken, which is why the descriptor tests expect four.
    QCOMPARE(m_infos.size(), std::size_t(6));
    m_factory = PluginEditorWidgetFactory::create("GoodFactory", m_infos);
}

void tst_PluginEditorWidgetFactory::construction()
{
    LogCapture log;
    // The records are valid here, so the dot in the name is the sole reason for the refusal.
    QCOMPARE(
        messageOf<GenICam::InvalidArgumentException>([&] { PluginEditorWidgetFactory::create("Bad.Name", m_infos); }),
        QStringLiteral("No valid factory name passed."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { PluginEditorWidgetFactory::create("Good", {}); }),
             QStringLiteral("No valid plugin infos passed."));
    // Each refusal is logged once as well as thrown. The text ends with a source position, so it
    // changes when the throw moves.
    QCOMPARE(
        log.count(
            "PluginEditorWidgetFactory failed. Message: \"No valid factory name passed.\" (plugineditorwidgetfactory:37)",
            3),
        1);
    QCOMPARE(
        log.count(
            "PluginEditorWidgetFactory failed. Message: \"No valid plugin infos passed.\" (plugineditorwidgetfactory:42)",
            3),
        1);
    QCOMPARE(m_factory->getName(), GenICam::gcstring("GoodFactory"));
}

void tst_PluginEditorWidgetFactory::objectProtocol()
{
    // The factory reports the interface as its type, not the concrete class.
    QCOMPARE(m_factory->getTypeInfo(true).getName(),
             GenICam::gcstring("Vantix::DataProcessingGui::Core::IEditorWidgetFactory"));
    const std::shared_ptr<Utils::IObject> object = m_factory;
    const auto widgetFactory = Utils::type_cast<IEditorWidgetFactory>(object);
    QVERIFY(widgetFactory);
    // The cast back from IObject must reach the same interface part of the object. The static_cast
    // makes both sides the same pointer type, as a base part may lie at another address than the
    // whole.
    QCOMPARE(widgetFactory.get(), static_cast<IEditorWidgetFactory*>(m_factory.get()));
}

// Broken modules are left out: one without create function silently (the core reported it),
// one whose supported type is unknown with one severity-4 record.
void tst_PluginEditorWidgetFactory::descriptors()
{
    // A factory logs its broken module only the first time it lists descriptors, as
    // brokenModuleLoggedOnce() shows. This slot must therefore stay the first one to ask m_factory
    // for them, or the record is gone before the capture starts.
    LogCapture log;
    const std::vector<EditorDescriptor> descriptors = m_factory->getEditorDescriptors();
    QStringList names;
    for (const EditorDescriptor& d : descriptors)
        names << QString::fromUtf8(d.getName().c_str());
    // The order is part of the check. DisguisedEditor and ThrowingEditor are listed although
    // creating them fails, which shows in createFailures().
    QCOMPARE(names,
             (QStringList{QStringLiteral("GoodEditor"), QStringLiteral("SecondEditor"),
                          QStringLiteral("DisguisedEditor"), QStringLiteral("ThrowingEditor")}));
    QCOMPARE(log.count("Exception caught while getting editor descriptors. Message:", 4), 1);
    // One record in total proves that the module without a create function added none of its own.
    QCOMPARE(log.records().size(), std::size_t(1));

    const EditorDescriptor& good = descriptors.front();
    QCOMPARE(good.getDisplayName(), GenICam::gcstring("Fixture GoodEditor"));
    QCOMPARE(good.getShortDescription(), GenICam::gcstring("Short GoodEditor"));
    QCOMPARE(good.getDetailedDescription(), GenICam::gcstring("Detailed GoodEditor"));
    QCOMPARE(good.getEditorType(), Fixtures::goodType("Editor"));
    QCOMPARE(good.getSupportedTypes().size(), std::size_t(1));
    QCOMPARE(good.getSupportedTypes().front().getName(),
             GenICam::gcstring("Plugin::VantixLumetTrove::RegionSelection"));
    QVERIFY(!good.hasDynamicInfo());
}

void tst_PluginEditorWidgetFactory::createsEditors()
{
    // Owns the first editor and deletes it at the end of the slot.
    QWidget parent;
    const int live = Fixtures::liveEditors();
    EditorWidgetBase* editor = m_factory->createEditor(Fixtures::goodType("SecondEditor"), &parent);
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), &parent);
    QCOMPARE(editor->getTypeInfo(true), Fixtures::goodType("SecondEditor"));
    QVERIFY(!editor->hasObject());
    QCOMPARE(Fixtures::liveEditors(), live + 1);

    const std::shared_ptr<Utils::IObject> tool = std::make_shared<Plugin::VantixLumetTrove::RegionSelection>();
    // Without a parent nobody else deletes this editor, so the test does it below.
    EditorWidgetBase* withObject = m_factory->createEditor(Fixtures::goodType("Editor"), tool, nullptr);
    QVERIFY(withObject);
    QCOMPARE(withObject->getObject(), tool);
    delete withObject;
    // Back to one more than at the start: the first editor still lives under its parent.
    QCOMPARE(Fixtures::liveEditors(), live + 1);
}

void tst_PluginEditorWidgetFactory::createFailures()
{
    LogCapture log;
    // Baselines, since editors made in other slots may have changed the counters.
    const int live = Fixtures::liveEditors();
    const int destroyed = Fixtures::destroyCalls();
    const std::shared_ptr<Utils::IObject> tool = std::make_shared<Plugin::VantixLumetTrove::RegionSelection>();

    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { m_factory->createEditor(TypeInfo(), nullptr); }),
             QStringLiteral("Editor type is not valid."));
    // A registered editor type that no module of this file names.
    const TypeInfo foreign = TypeInfo::getByName("Vantix::DataProcessingGui::Core::EditorWidgetBase", true);
    QCOMPARE(messageOf<GenICam::RuntimeException>([&] { m_factory->createEditor(foreign, nullptr); }),
             QStringLiteral("Failed to create node editor with given type info."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] {
                 // The null pointer is spelled with its type so that the overload taking an object
                 // is the one called.
                 m_factory->createEditor(Fixtures::goodType("Editor"), std::shared_ptr<Utils::IObject>(), nullptr);
             }),
             QStringLiteral("No valid object passed."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { m_factory->createPluginEditor(nullptr); }),
             QStringLiteral("Plugin info is not valid."));
    QCOMPARE(Fixtures::liveEditors(), live);

    // An object that is no editor goes back to its module's destroy function.
    QCOMPARE(messageOf<GenICam::RuntimeException>(
                 [&] { m_factory->createEditor(Fixtures::goodType("DisguisedEditor"), tool, nullptr); }),
             QStringLiteral("Failed to create node editor with given type info."));
    // The object had already been built when it turned out to be no editor, so it must be given
    // back exactly once.
    QCOMPARE(Fixtures::destroyCalls(), destroyed + 1);

    // A constructor that throws: its exception comes out and nothing is left behind.
    QCOMPARE(messageOf<GenICam::RuntimeException>(
                 [&] { m_factory->createEditor(Fixtures::goodType("ThrowingEditor"), tool, nullptr); }),
             QStringLiteral("Fixture editor refuses to be built."));
    QCOMPARE(Fixtures::liveEditors(), live);

    QCOMPARE(log.count("createEditor failed. Message: \"Editor type is not valid.\" (plugineditorwidgetfactory:95)", 3),
             1);
    // Two records: one for the foreign type and one for DisguisedEditor. The second was asked for
    // with an object, so that overload ends in the same throw as the one without.
    QCOMPARE(
        log.count(
            "createEditor failed. Message: \"Failed to create node editor with given type info.\" (plugineditorwidgetfactory:113)",
            3),
        2);
    QCOMPARE(log.count("createEditor failed. Message: \"No valid object passed.\" (plugineditorwidgetfactory:123)", 3),
             1);
    QCOMPARE(
        log.count("createPluginEditor failed. Message: \"Plugin info is not valid.\" (plugineditorwidgetfactory:139)",
                  3),
        1);
}

// A module with an unregistered type, or with an error in its record, stands before a usable
// one: the usable one is still created.
void tst_PluginEditorWidgetFactory::brokenModulesAreSkipped()
{
    // The result holds just the record of this file, not those the loader read earlier.
    const auto unregistered = m_loader->addPluginPaths({VANTIX_FIXTURE_DIR "/libFixtureUnregisteredEditor.so"});
    QCOMPARE(unregistered.size(), std::size_t(1));
    const std::shared_ptr<Core::PluginInfo> missing = m_infos.at(5);
    QVERIFY(missing->hasError());
    // Both broken records stand between GoodEditor and SecondEditor, so a search that goes through
    // them in order has to get past each to reach the last one.
    const auto factory = PluginEditorWidgetFactory::create(
        "MixedFactory", {m_infos.at(0), unregistered.front(), missing, m_infos.at(1)});

    // Created without a parent, so the unique_ptr is its owner.
    std::unique_ptr<EditorWidgetBase> second(factory->createEditor(Fixtures::goodType("SecondEditor"), nullptr));
    QVERIFY(second);
    QCOMPARE(second->getTypeInfo(true), Fixtures::goodType("SecondEditor"));
    QCOMPARE(messageOf<GenICam::RuntimeException>(
                 [&] { factory->createEditor(Fixtures::goodType("MissingEditor"), nullptr); }),
             QStringLiteral("Failed to create node editor with given type info."));
}

void tst_PluginEditorWidgetFactory::brokenModuleLoggedOnce()
{
    // A new factory is needed, as m_factory may have logged its broken module already. The records
    // are the same, so the memory of what was logged belongs to the factory and not to them.
    const auto factory = PluginEditorWidgetFactory::create("RepeatFactory", m_infos);
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(factory->getEditorDescriptors().size(), std::size_t(4));
    QCOMPARE(log.count("Exception caught while getting editor descriptors. Message:", 4), 1);
}

void tst_PluginEditorWidgetFactory::forgetsDestroyedEditors()
{
    auto factory = PluginEditorWidgetFactory::create("PruningFactory", m_infos);
    EditorWidgetBase* first = factory->createEditor(Fixtures::goodType("Editor"), nullptr);
    EditorWidgetBase* second = factory->createEditor(Fixtures::goodType("SecondEditor"), nullptr);
    QCOMPARE(factory->createdEditorCount(), std::size_t(2));
    // Deleted behind the factory's back: the count must drop without any call that tells the
    // factory.
    delete first;
    QCOMPARE(factory->createdEditorCount(), std::size_t(1));
    // An editor that outlives its factory dies without harm.
    const std::weak_ptr<PluginEditorWidgetFactory> weak = factory;
    // The weak pointer shows that this was the last strong reference, so the living editor does
    // not keep its factory alive.
    factory.reset();
    QVERIFY(weak.expired());
    delete second;
}

QTEST_MAIN(tst_PluginEditorWidgetFactory)
#include "tst_plugineditorwidgetfactory.moc"
