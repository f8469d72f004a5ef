/*
 * Exercises EditorWidgetBase: how it holds its object, its titles, signals and type registration,
 * and how it forwards calls to the attached tool. Two small tools are registered by name before
 * main runs; TestEditor supports one of them, and the other serves as the wrong class.
 * RecordingTool samples its own lock inside a call, which lets the tests prove that callPlugin and
 * callPluginRet hold the lock for the call and release it afterwards, even when the tool throws.
 * Use counts of the shared pointers show that no reference to a tool is left behind.
 */
#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>

#include <vantixlumettrove/toolbase.h>

#include <gcbase/exceptions.h>

#include <QCloseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <future>
#include <stdexcept>

using namespace Vantix::DataProcessing;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Utils::TypeInfo;

namespace TestTools {

// Records whether the node's lock was held during each call.
class RecordingTool : public Plugin::VantixLumetTrove::ToolBase
{
    VANTIX_OBJECT_PROTOCOL(RecordingTool)

public:
    GenICam::gcstring getTitle() const override { return "Recording"; }

    void setValue(int value)
    {
        noteAccess();
        // Sampled inside the call, since the editor has released the lock again by the time the
        // test can look.
        lockHeld = getLock()->isLockedByCurrentThread();
        m_value.set(value);
    }
    int value() const
    {
        noteAccess();
        return m_value.get();
    }
    void setByReference(std::string& text) { text += "!"; }
    void fail()
    {
        // Noted before the throw, so the test can still tell that the failing call ran under the
        // lock.
        lockHeld = getLock()->isLockedByCurrentThread();
        throw std::runtime_error("tool failed");
    }

    bool lockHeld = false;

private:
    // Starts at 3, the value a revert returns to until apply has been called. Passing this ties
    // the setting to the tool whose apply and revertTransientSetting act on it.
    Plugin::VantixLumetTrove::TransientSetting<int> m_value{this, 3};
};

class OtherTool : public Plugin::VantixLumetTrove::ToolBase
{
    VANTIX_OBJECT_PROTOCOL(OtherTool)

public:
    GenICam::gcstring getTitle() const override { return "Other"; }
};

} // namespace TestTools

using namespace TestTools;

// Static objects, so both names are known before a test calls getByName. The second template
// argument names the registered base.
static const Utils::TypeRegistrar<RecordingTool, Utils::IObject> s_recording("Test::RecordingTool");
static const Utils::TypeRegistrar<OtherTool, Utils::IObject> s_other("Test::OtherTool");

namespace {
class TestEditor : public EditorWidgetBase
{
public:
    std::vector<TypeInfo> getSupportedTypes() const override
    {
        // The name must match the registrar's above; with true, an unknown name throws.
        return {TypeInfo::getByName("Test::RecordingTool", true)};
    }
};
} // namespace

class tst_EditorWidgetBase : public QObject
{
    Q_OBJECT

private slots:
    void newEditor();
    void setObject();
    void windowTitle();
    void dialogCloseEvent();
    // The trailing underscore is needed because Qt defines signals as a macro.
    void signals_();
    void registeredTypes();
    void callPluginWithoutTool_data();
    void callPluginWithoutTool();
    void callPluginUnderLock();
    void callPluginReleasesLockOnThrow();
    void transientSettings();
};

void tst_EditorWidgetBase::newEditor()
{
    TestEditor editor;
    QVERIFY(!editor.hasObject());
    QVERIFY(!editor.getObject());
    QCOMPARE(editor.getWindowTitle(), QString("Settings"));
    QVERIFY(!editor.parentWidget());
}

void tst_EditorWidgetBase::setObject()
{
    TestEditor editor;
    auto tool = std::make_shared<RecordingTool>();
    editor.setObject(tool);
    QCOMPARE(editor.getObject().get(), static_cast<Utils::IObject*>(tool.get()));
    try
    {
        editor.setObject(std::shared_ptr<Utils::IObject>());
        QFAIL("no exception");
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        QCOMPARE(QString(e.what()), QString("No valid object passed."));
        QCOMPARE(QString(e.getSourceFileName()), QString("editorwidgetbase"));
        QCOMPARE(e.getSourceLine(), 33u);
    }
    QVERIFY(editor.hasObject()); // the previous object stays
    // One reference is held by the test and one by the editor; the refused null pointer must not
    // have changed that.
    QCOMPARE(tool.use_count(), 2L);
    editor.resetObject();
    QVERIFY(!editor.hasObject());
    QCOMPARE(tool.use_count(), 1L);
}

void tst_EditorWidgetBase::windowTitle()
{
    TestEditor editor;
    // The widget's own title and the editor's title are kept apart: setting one must not change
    // the other.
    editor.QWidget::setWindowTitle("Widget");
    editor.setWindowTitle("X");
    QCOMPARE(editor.getWindowTitle(), QString("X"));
    QCOMPARE(editor.windowTitle(), QString("Widget"));
}

// The base lets the window close: it accepts the event, and without an event it does nothing, neither
// closing the editor nor ending its dialog.
void tst_EditorWidgetBase::dialogCloseEvent()
{
    TestEditor editor;
    editor.show();
    QSignalSpy closed(&editor, &EditorWidgetBase::closeDialog);
    QCloseEvent event;
    // A new QCloseEvent starts out accepted, so without this the check below would pass even if
    // the handler did nothing.
    event.ignore();
    editor.dialogCloseEvent(&event);
    QVERIFY(event.isAccepted());
    editor.dialogCloseEvent(nullptr);
    QVERIFY(editor.isVisible());
    QVERIFY(closed.isEmpty());
}

void tst_EditorWidgetBase::signals_()
{
    TestEditor editor;
    QSignalSpy closed(&editor, &EditorWidgetBase::closeDialog);
    QSignalSpy help(&editor, &EditorWidgetBase::callHelpUrl);
    // The slot answers through the reference parameter. This works because a direct connection in
    // the same thread runs the lambda before emit returns; a queued one would be too late to fill
    // url.
    connect(&editor, &EditorWidgetBase::getHelpUrl, this,
            [](const QString& chapter, QString& url) { url = "help://" + chapter; });
    emit editor.closeDialog(1);
    emit editor.callHelpUrl("chapter");
    QString url;
    emit editor.getHelpUrl("chapter", url);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 1);
    QCOMPARE(help.at(0).at(0).toString(), QString("chapter"));
    QCOMPARE(url, QString("help://chapter"));
}

void tst_EditorWidgetBase::registeredTypes()
{
    const TypeInfo widgetFactory = TypeInfo::getByName("Vantix::DataProcessingGui::Core::IEditorWidgetFactory", true);
    QVERIFY(widgetFactory.canConvert(TypeInfo::getByName("Vantix::DataProcessingGui::Core::IEditorFactory", true)));
    QVERIFY(widgetFactory.canConvert(TypeInfo::getByName("Vantix::DataProcessing::Utils::IObject", true)));

    // The IObject view of an editor answers like the editor and casts back to the whole editor.
    TestEditor editor;
    Utils::IObject* object = &editor;
    // The IObject part lies at an offset inside the editor, so its address cannot simply be
    // reinterpreted as the editor's. The casts below have to correct for it.
    QVERIFY(static_cast<void*>(object) != static_cast<void*>(&editor));
    // TestEditor declares no object protocol of its own, so the type info is the one inherited
    // from EditorWidgetBase.
    QCOMPARE(object->getTypeInfo(true), editor.getTypeInfo(true));
    QCOMPARE(object->getRawPointer(), static_cast<void*>(&editor));
    QCOMPARE(Utils::type_cast<EditorWidgetBase>(object), static_cast<EditorWidgetBase*>(&editor));
    QCOMPARE(Utils::type_cast<Utils::IObject>(object), object);
}

void tst_EditorWidgetBase::callPluginWithoutTool_data()
{
    QTest::addColumn<bool>("attachOther");
    QTest::newRow("no object") << false;
    QTest::newRow("another tool class") << true;
}

void tst_EditorWidgetBase::callPluginWithoutTool()
{
    QFETCH(bool, attachOther);
    TestEditor editor;
    auto other = std::make_shared<OtherTool>();
    if (attachOther)
        editor.setObject(other);
    // Is 1 with nothing attached and 2 with the tool attached. The same count at the end shows
    // that the failed calls kept no reference.
    const long count = other.use_count();
    // callPlugin reports a missing or unsuitable tool by returning false. callPluginRet has its
    // return value taken by the member's result, so it throws instead, with the same message in
    // both rows.
    QVERIFY(!editor.callPlugin(&RecordingTool::setValue, 5));
    try
    {
        editor.callPluginRet(&RecordingTool::value);
        QFAIL("no exception");
    }
    catch (const GenICam::RuntimeException& e)
    {
        QCOMPARE(QString(e.what()), QString("callPluginRet failed. Object is not attached!"));
        QCOMPARE(e.getSourceLine(), 214u);
    }
    QCOMPARE(other.use_count(), count);
}

void tst_EditorWidgetBase::callPluginUnderLock()
{
    TestEditor editor;
    auto tool = std::make_shared<RecordingTool>();
    editor.setObject(tool);
    QVERIFY(editor.callPlugin(&RecordingTool::setValue, 7));
    QVERIFY(tool->lockHeld);
    QCOMPARE(editor.callPluginRet(&RecordingTool::value), 7);
    // Both the setter and the getter call noteAccess, so zero means that each of them ran with the
    // lock held.
    QCOMPARE(tool->unlockedAccessCount(), 0);
    QVERIFY(!tool->getLock()->isLockedByCurrentThread());

    // Arguments taken by reference reach the member unchanged.
    std::string text = "hi";
    QVERIFY(editor.callPlugin(&RecordingTool::setByReference, text));
    QCOMPARE(text, std::string("hi!"));

    // A member declared in the tool base, called on the explicit tool class.
    QVERIFY(editor.callPlugin<RecordingTool>(&Plugin::VantixLumetTrove::ToolBase::apply));
    // The class has to be spelled out in the call above because the type of &ToolBase::apply names
    // ToolBase, not the derived tool.
    QCOMPARE(tool->applyCount(), 1);
    // The attached tool does have apply, but it is not an OtherTool, so the explicit class decides
    // and the call is refused.
    QVERIFY(!editor.callPlugin<OtherTool>(&Plugin::VantixLumetTrove::ToolBase::apply));
}

void tst_EditorWidgetBase::callPluginReleasesLockOnThrow()
{
    TestEditor editor;
    auto tool = std::make_shared<RecordingTool>();
    editor.setObject(tool);
    QVERIFY_EXCEPTION_THROWN(editor.callPlugin(&RecordingTool::fail), std::runtime_error);
    QVERIFY(tool->lockHeld);
    QVERIFY_EXCEPTION_THROWN(editor.callPluginRet(&RecordingTool::fail), std::runtime_error);
    // Another thread can take the lock now.
    auto lock = tool->getLock();
    // The mutex is recursive, so this thread could take it again even if the editor had left it
    // locked. Only a try from a different thread shows that it is free.
    const bool taken = std::async(std::launch::async, [lock] {
                           if (!lock->tryLock())
                               return false;
                           // Has to happen on the thread that took the lock.
                           lock->unlock();
                           return true;
                       }).get();
    QVERIFY(taken);
    QCOMPARE(tool.use_count(), 2L);
}

void tst_EditorWidgetBase::transientSettings()
{
    RecordingTool tool;
    // The tool is called directly here, not through an editor, so the test takes the lock itself
    // to keep the unlocked count at zero.
    std::lock_guard<Threading::RecursiveMutex> guard(*tool.getLock());
    QCOMPARE(tool.value(), 3);
    tool.setValue(4);
    // Without an apply, revert drops 4 and returns to the initial 3. Later 5 is applied and 6 is
    // not, so the second revert ends at 5.
    tool.revertTransientSetting();
    QCOMPARE(tool.value(), 3);
    tool.setValue(5);
    tool.apply();
    tool.setValue(6);
    tool.revertTransientSetting();
    QCOMPARE(tool.value(), 5);
    QCOMPARE(tool.unlockedAccessCount(), 0);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_EditorWidgetBase)
#include "tst_editorwidgetbase.moc"
