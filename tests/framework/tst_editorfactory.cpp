// The editor dialogs as the host drives them, through EditorFactory.

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>
#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/ieditorfactory.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>
#include <vantixdataprocessinggui/qml/editorwidgetcontroller.h>
#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixdataprocessingcore/nodebase.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include "fixtures.h"
#include "runawayguard.h"
#include "threadwarningwatch.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace Vantix::DataProcessing;
using Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorDescriptor;
using Vantix::DataProcessingGui::Core::EditorFactory;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Core::IEditorFactory;
using Vantix::DataProcessingGui::Core::IEditorWidgetFactory;
using Controller = Vantix_DataProcessingGui_QmlEditorWidgetController;
using Fixtures::messageOf;

namespace {

// Offers one editor type without being able to create editors.
class ListingFactory : public IEditorFactory
{
public:
    explicit ListingFactory(const TypeInfo& type)
        : m_type(type)
    { }
    TypeInfo getTypeInfo(bool mustExist) const override { return Utils::objectTypeInfo<IEditorFactory>(mustExist); }
    // getTypeInfo reports IEditorFactory, and a void pointer carries no type to adjust by later,
    // so the address is taken from exactly that base.
    void* getRawPointer() override { return static_cast<IEditorFactory*>(this); }
    const void* getRawPointer() const override { return static_cast<const IEditorFactory*>(this); }
    GenICam::gcstring getName() const override { return "ListingFactory"; }
    std::vector<EditorDescriptor> getEditorDescriptors() const override
    {
        return {EditorDescriptor("ListedEditor", "Listed", "", "", m_type, {}, false)};
    }

private:
    TypeInfo m_type;
};

// Adds 64 factories to `owner` from inside the first call for its descriptors, as a host factory that
// registers further factories of its own when first asked may; offers nothing itself.
class GrowingFactory : public IEditorFactory
{
public:
    GrowingFactory(EditorFactory& owner, const TypeInfo& added)
        : m_owner(owner)
        , m_added(added)
    { }
    TypeInfo getTypeInfo(bool mustExist) const override { return Utils::objectTypeInfo<IEditorFactory>(mustExist); }
    void* getRawPointer() override { return static_cast<IEditorFactory*>(this); }
    const void* getRawPointer() const override { return static_cast<const IEditorFactory*>(this); }
    GenICam::gcstring getName() const override { return "GrowingFactory"; }
    std::vector<EditorDescriptor> getEditorDescriptors() const override
    {
        if (!m_grown)
        {
            // Set before the owner is called: should the owner ask for descriptors again while it
            // adds the factories, the nested call finds the flag set and adds nothing.
            m_grown = true;
            std::vector<std::shared_ptr<IEditorFactory>> more;
            // So many entries at once that a contiguous list would very likely reallocate while
            // its owner is still walking it.
            for (int i = 0; i < 64; ++i)
                more.push_back(std::make_shared<ListingFactory>(m_added));
            m_owner.addEditorFactories(more);
        }
        return {};
    }

private:
    // A plain reference, so the owner must still exist whenever the descriptors are asked for.
    EditorFactory& m_owner;
    TypeInfo m_added;
    // Mutable because getEditorDescriptors is const and still has to remember that it has run.
    mutable bool m_grown = false;
};

// Makes the good fixture's editor and hands it the node's object after taking the node's lock, as an
// editor does when it first reads its tool; `making` is set right before it asks for the lock.
class NodeReadingFactory : public IEditorWidgetFactory
{
public:
    explicit NodeReadingFactory(const TypeInfo& type)
        : m_type(type)
    { }
    TypeInfo getTypeInfo(bool mustExist) const override
    {
        return Utils::objectTypeInfo<IEditorWidgetFactory>(mustExist);
    }
    void* getRawPointer() override { return static_cast<IEditorWidgetFactory*>(this); }
    const void* getRawPointer() const override { return static_cast<const IEditorWidgetFactory*>(this); }
    GenICam::gcstring getName() const override { return "NodeReadingFactory"; }
    std::vector<EditorDescriptor> getEditorDescriptors() const override
    {
        return {EditorDescriptor("ReadingEditor", "Reading", "", "", m_type, {}, false)};
    }
    EditorWidgetBase* createEditor(const TypeInfo&, QWidget* parent) override
    {
        // RTLD_NOLOAD gives a handle only for a library that is already in the process, so the
        // fixture must have been loaded before. The dlclose below drops just the reference taken
        // here; the create function stays callable because another reference keeps the library in.
        void* handle = dlopen(Fixtures::goodFile().c_str(), RTLD_NOW | RTLD_NOLOAD);
        auto create = reinterpret_cast<Utils::IObject* (*)()>(dlsym(handle, "create_GoodEditor"));
        dlclose(handle);
        EditorWidgetBase* editor = Utils::type_cast<EditorWidgetBase>(create());
        editor->setParent(parent);
        return editor;
    }
    EditorWidgetBase* createEditor(const TypeInfo& type, const std::shared_ptr<Utils::IObject>& object,
                                   QWidget* parent) override
    {
        // Raised before the lock is requested, not after: the host thread holds that lock and
        // waits for this flag before it goes on, so the opposite order would leave both threads
        // waiting.
        making = true;
        {
            // The guard lives only for this block. It stands for the editor's wait for a contended
            // node, and the lock is free again before the editor is built and given its object.
            Vantix::DataProcessingGui::Core::Detail::NodeLockGuard guard(
                std::dynamic_pointer_cast<Core::NodeBase>(object)->getLock());
        }
        EditorWidgetBase* editor = createEditor(type, parent);
        editor->setObject(object);
        return editor;
    }

    // Atomic because the GUI thread sets it while a host thread spins on it.
    std::atomic<bool> making{false};

private:
    TypeInfo m_type;
};

// Counts the events that reach the watched objects on a thread other than the application's.
class OffThreadEvents : public QObject
{
public:
    void watch(QObject* object) { object->installEventFilter(this); }
    int count() const { return m_count; }
    bool eventFilter(QObject*, QEvent*) override
    {
        // Qt calls an event filter on the thread that delivers the event, so the current thread
        // tells where the widget's event was handled.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++m_count;
        // False passes the event on to its receiver, so watching does not change how the dialog
        // behaves.
        return false;
    }

private:
    // Atomic since the increments being looked for come, by definition, from other threads than
    // the one that reads the total.
    std::atomic<int> m_count{0};
};

// Null when no modal widget is active or when the active one is not a QDialog, so callers that
// poll can use it as a test.
QDialog* runningDialog()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// A null dialog or a missing button is ignored without a message; the modal run then simply goes
// on, and the showEditor call behind it does not return.
void clickOk(QDialog* dialog)
{
    if (auto* ok = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk")) : nullptr)
        ok->click();
}

// Runs `action` once the modal run has started.
template <class F>
void whenRunning(F action)
{
    // The zero timer fires in the next event loop that turns on this thread. Called right before
    // showEditor, that is the dialog's modal loop; called after it, the action would come too
    // late, as showEditor blocks until the dialog ends.
    QTimer::singleShot(0, action);
}

// Objects passed to deleteLater wait for an event loop to delete them. A test function runs
// outside one, so it must deliver these events itself before it can check that a widget is gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QtTest runs the private slots as tests, takes rows from the slots ending in _data, and calls
// init and cleanup around each row, so no row sees another's m_factory. The count of live editors
// is kept in the fixture library and outlasts a row, which is why tests compare it with a value
// read at their own start.
class tst_EditorFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void argumentChecks();
    void factoryList();
    void dialogNames();
    void qmlComponents();
    void waitersReleased_data();
    void waitersReleased();
    void sameNodeOneEditor();
    void reentrantCalls();
    void removedWhileRunning_data();
    void removedWhileRunning();
    void helpRequests();
    void hostThreadHoldsNodeLock();
    void hostThreadHoldsNodeLockWhileTheEditorIsMade();
    void hostThreadCalls_data();
    void hostThreadCalls();
    void lookupWhileAFactoryAddsFactories_data();
    void lookupWhileAFactoryAddsFactories();
    void destroyedAfterEventLoop_data();
    void destroyedAfterEventLoop();

private:
    TypeInfo editorType() const { return Fixtures::goodType("Editor"); }

    // Held by pointer so that a test can destroy the factory midway, even while its dialog runs.
    std::unique_ptr<EditorFactory> m_factory;
};

void tst_EditorFactory::init()
{
    m_factory.reset(new EditorFactory(Core::PluginLoaderFlags()));
    m_factory->addSearchPath(Fixtures::goodFile());
}

void tst_EditorFactory::cleanup()
{
    // Does nothing if the test has already destroyed the factory. The flush after it keeps widgets
    // still waiting for deletion from being counted in the next row.
    m_factory.reset();
    flushDeletes();
}

void tst_EditorFactory::argumentChecks()
{
    const auto node = Fixtures::newNode();
    // Both arguments are invalid here, and the message about the type is expected, which pins the
    // order of the checks.
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { m_factory->showEditor(TypeInfo(), nullptr); }),
             QStringLiteral("No valid editor typeinfo passed."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { m_factory->showEditor(editorType(), nullptr); }),
             QStringLiteral("No valid graph node passed."));
    // This type is registered, as the lookup with true demands, but no factory offers it as an
    // editor, so it passes the validity check and fails in the search.
    const TypeInfo unknown = TypeInfo::getByName("Vantix::DataProcessingGui::Core::EditorWidgetBase", true);
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { m_factory->showEditor(unknown, node); }),
             QStringLiteral("The node editor with the given type cannot be found."));

    // The blank path follows a usable one. The two checks after this expect the search paths and
    // descriptors unchanged, so a list with one bad entry must be refused as a whole.
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] {
                 m_factory->addSearchPaths({VANTIX_PLUGIN_DIR, " \t "});
             }),
             QStringLiteral("Empty search path passed."));
    QCOMPARE(m_factory->getSearchPaths(), GenICam::gcstring_vector{Fixtures::goodFile()});
    QCOMPARE(m_factory->getEditorDescriptors().size(), std::size_t(4));

    // The cast selects the overload: a bare nullptr converts equally well to QQmlEngine* and
    // QObject* and would be ambiguous.
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>(
                 [&] { m_factory->getQmlComponent(editorType(), node, static_cast<QQmlEngine*>(nullptr)); }),
             QStringLiteral("No valid QML engine passed."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>(
                 [&] { m_factory->getQmlComponent(editorType(), node, static_cast<QObject*>(nullptr)); }),
             QStringLiteral("No parent object passed."));
    // A plain QObject that was not created by QML, so no engine can be found through it.
    QObject plain;
    QCOMPARE(
        messageOf<GenICam::InvalidArgumentException>([&] { m_factory->getQmlComponent(editorType(), node, &plain); }),
        QStringLiteral("No valid parent QML object passed."));

    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { m_factory->removeEditor(nullptr); }),
             QStringLiteral("No valid graph node passed."));
    // A valid node without an editor is no error, unlike the null node above; an exception here
    // would fail the test.
    m_factory->removeEditor(node);
}

void tst_EditorFactory::factoryList()
{
    // A factory earlier in the list wins the listing; one that cannot create editors is passed over when opening.
    EditorFactory factory{Core::PluginLoaderFlags()};
    const auto listing = std::make_shared<ListingFactory>(editorType());
    factory.addEditorFactories({listing, listing});
    factory.addSearchPath(Fixtures::goodFile());
    const auto descriptors = factory.getEditorDescriptors();
    // The fixture offers four types and the listing factory, entered twice, offers one of those
    // again. Six raw entries thus come down to four, with the duplicate type represented by the
    // entry found first.
    QCOMPARE(descriptors.size(), std::size_t(4));
    QCOMPARE(descriptors.front().getName(), GenICam::gcstring("ListedEditor"));

    const auto other = std::make_shared<ListingFactory>(Fixtures::goodType("SecondEditor"));
    // The null comes last, so the call has to reject the list although two valid pointers precede
    // it.
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] {
                 factory.addEditorFactories({other, other, nullptr});
             }),
             QStringLiteral("Invalid editor factory found."));
    QCOMPARE(factory.getEditorDescriptors().size(), std::size_t(4));

    // The listing factory heads the list for this type but does not implement
    // IEditorWidgetFactory. The count rising by one shows that the search went on to the fixture,
    // and that the editor outlives the dialog's OK.
    const int live = Fixtures::liveEditors();
    whenRunning([] { clickOk(runningDialog()); });
    factory.showEditor(editorType(), Fixtures::newNode());
    QCOMPARE(Fixtures::liveEditors(), live + 1);
}

// Names are "EditorWidget", "EditorWidget2", ...; removeEditor frees a name for the next node.
void tst_EditorFactory::dialogNames()
{
    QQmlEngine engine;
    // The nodes are held together so that three editors exist side by side and need three
    // different names.
    const auto nodes =
        std::vector<std::shared_ptr<Core::IGraphNode>>{Fixtures::newNode(), Fixtures::newNode(), Fixtures::newNode()};
    // Deleting the component leaves the dialog in place; the lookups by name below depend on that.
    for (const auto& node : nodes)
        delete m_factory->getQmlComponent(editorType(), node, &engine);
    auto* controller = qobject_cast<Controller*>(
        engine.rootContext()->contextProperty(QStringLiteral("_editorFactoryWidgetController")).value<QObject*>());
    QVERIFY(controller);
    QPointer<QDialog> first = controller->dialog(QStringLiteral("EditorWidget"));
    QVERIFY(first);
    QVERIFY(controller->dialog(QStringLiteral("EditorWidget2")));
    QVERIFY(controller->dialog(QStringLiteral("EditorWidget3")));
    QVERIFY(!controller->dialog(QStringLiteral("EditorWidget4")));

    m_factory->removeEditor(nodes.front());
    // The name is gone as soon as removeEditor returns, while the widget itself is deleted only
    // when the deferred deletes are delivered, hence the flush before the check on the pointer.
    QVERIFY(!controller->dialog(QStringLiteral("EditorWidget")));
    flushDeletes();
    QVERIFY(!first);
    // With EditorWidget2 and EditorWidget3 still taken, the new node must get the freed first name
    // and not continue with EditorWidget4.
    delete m_factory->getQmlComponent(editorType(), Fixtures::newNode(), &engine);
    QVERIFY(controller->dialog(QStringLiteral("EditorWidget")));
    QVERIFY(!controller->dialog(QStringLiteral("EditorWidget4")));
}

void tst_EditorFactory::qmlComponents()
{
    // Declared before the components, so that they are destroyed while their engine still exists.
    QQmlEngine engine;
    const auto node = Fixtures::newNode();
    const int live = Fixtures::liveEditors();
    std::unique_ptr<QQmlComponent> first(m_factory->getQmlComponent(editorType(), node, &engine));
    std::unique_ptr<QQmlComponent> second(m_factory->getQmlComponent(editorType(), node, &engine));
    // Each request yields a component of its own, but both stand for the same node, so just one
    // editor is added.
    QVERIFY(first && second && first != second);
    QCOMPARE(Fixtures::liveEditors(), live + 1);
    QVERIFY(qobject_cast<Controller*>(
        engine.rootContext()->contextProperty(QStringLiteral("_editorFactoryWidgetController")).value<QObject*>()));

    // An object published earlier stays.
    QQmlEngine shared;
    QObject earlier;
    shared.rootContext()->setContextProperty(QStringLiteral("_editorFactoryWidgetController"), &earlier);
    delete m_factory->getQmlComponent(editorType(), node, &shared);
    QCOMPARE(shared.rootContext()->contextProperty(QStringLiteral("_editorFactoryWidgetController")).value<QObject*>(),
             &earlier);
}

void tst_EditorFactory::waitersReleased_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("window closed") << false;
}

// Three further requests for the running dialog wait in nested loops; one OK or closing the
// window releases them all, and each returns only once the dialog has ended.
void tst_EditorFactory::waitersReleased()
{
    QFETCH(bool, byOk);
    const auto node = Fixtures::newNode();
    QStringList events;
    QPointer<QDialog> dialog;
    // Each waiter starts the next one from inside its own wait; the last one ends the dialog.
    std::function<void(int)> wait = [&](int i) {
        // Waiter 0 queues waiter 1 and then blocks in showEditor; waiter 1 does the same for
        // waiter 2, which queues the end. Each timer must be queued before the blocking call,
        // since it fires inside that call's loop.
        if (i < 2)
        {
            QTimer::singleShot(0, [&, i] { wait(i + 1); });
        }
        else
        {
            QTimer::singleShot(20, [&] {
                events << QStringLiteral("end");
                if (byOk)
                    clickOk(dialog);
                else
                    dialog->close();
            });
        }
        m_factory->showEditor(editorType(), node);
        // The visibility is read right after the wait returns, so "visible" would reveal a waiter
        // released before the dialog had closed.
        events << QStringLiteral("waiter %1 %2").arg(i).arg(dialog && dialog->isVisible() ? "visible" : "hidden");
    };
    whenRunning([&] {
        dialog = runningDialog();
        wait(0);
    });
    m_factory->showEditor(editorType(), node);
    events << QStringLiteral("done");
    // Nested loops can only unwind from the inside out, so the waiters return as 2, 1, 0, and the
    // call that runs the dialog comes last.
    QCOMPARE(events,
             (QStringList{QStringLiteral("end"), QStringLiteral("waiter 2 hidden"), QStringLiteral("waiter 1 hidden"),
                          QStringLiteral("waiter 0 hidden"), QStringLiteral("done")}));
    QVERIFY(dialog);
    // QDialog::Accepted is 1 and QDialog::Rejected is 0. The dialog can still be asked because the
    // factory keeps it after the run.
    QCOMPARE(dialog->result(), byOk ? 1 : 0);
}

void tst_EditorFactory::sameNodeOneEditor()
{
    const auto node = Fixtures::newNode();
    const int live = Fixtures::liveEditors();
    QPointer<QDialog> first;
    whenRunning([&] {
        first = runningDialog();
        clickOk(first);
    });
    m_factory->showEditor(editorType(), node);
    QPointer<QDialog> second;
    // The timer serves a single run, so the second one needs its own; without it nobody would
    // press OK and showEditor would not return.
    whenRunning([&] {
        second = runningDialog();
        clickOk(second);
    });
    // Another editor type for the same node still finds the node's editor.
    m_factory->showEditor(Fixtures::goodType("SecondEditor"), node);
    QVERIFY(first);
    QCOMPARE(second, first);
    // The widget built for the first request is still the dialog's content, although the second
    // request named another type.
    QVERIFY(first->findChild<QWidget*>(QStringLiteral("FixtureEditor1")));
    QCOMPARE(Fixtures::liveEditors(), live + 1);
}

// Calls into the factory from inside its running dialog go on, and so do those of another thread.
void tst_EditorFactory::reentrantCalls()
{
    const auto node = Fixtures::newNode();
    const auto other = Fixtures::newNode();
    int helpCallbacks = 0;
    // The handler calls back into the factory while an editor is asking for help, so a lock held
    // across the signal that does not allow re-entry would block here. The descriptor count it
    // adds serves as proof that the call returned.
    connect(m_factory.get(), &EditorFactory::getHelpUrl, this, [&](const QString&, QString& url) {
        helpCallbacks += int(m_factory->getEditorDescriptors().size());
        url = QStringLiteral("x");
    });

    std::atomic<bool> threadDone{false};
    bool threadDoneDuringRun = true;
    std::thread thread;
    QStringList events;
    whenRunning([&] {
        QDialog* outer = runningDialog();
        thread = std::thread([&] {
            m_factory->getEditorDescriptors();
            threadDone = true;
        });
        events << QString::number(m_factory->getEditorDescriptors().size());
        // This node has no editor yet, so the call must leave the running dialog alone.
        m_factory->removeEditor(other);
        // A second dialog, modal inside the first.
        whenRunning([&] {
            events << QStringLiteral("inner running");
            clickOk(runningDialog());
        });
        m_factory->showEditor(editorType(), other);
        events << QStringLiteral("inner done");
        // The delay leaves the other thread time to finish while the outer dialog is still
        // running. The dialog is captured by value because the variable belongs to a lambda that
        // has returned by the time the timer fires.
        QTimer::singleShot(100, [&, outer] {
            threadDoneDuringRun = threadDone;
            clickOk(outer);
        });
    });
    m_factory->showEditor(editorType(), node);
    // Joined before the checks: a failing check returns from the function, and destroying a
    // joinable std::thread ends the program.
    thread.join();
    QCOMPARE(events, (QStringList{QStringLiteral("4"), QStringLiteral("inner running"), QStringLiteral("inner done")}));
    QVERIFY(threadDoneDuringRun);
    QVERIFY(threadDone);
    // Two dialogs were made, one for each node, and each editor asked once: 2 times 4 descriptors.
    QCOMPARE(helpCallbacks, 8);
}

void tst_EditorFactory::removedWhileRunning_data()
{
    QTest::addColumn<bool>("destroyFactory");
    QTest::newRow("removeEditor") << false;
    QTest::newRow("factory destroyed") << true;
}

// Removing the running dialog ends it and releases its waiters; the dialog and its editor go
// once the run has returned.
void tst_EditorFactory::removedWhileRunning()
{
    QFETCH(bool, destroyFactory);
    const auto node = Fixtures::newNode();
    const int live = Fixtures::liveEditors();
    QStringList events;
    QPointer<QDialog> dialog;
    whenRunning([&] {
        dialog = runningDialog();
        // The waiter blocks in a nested loop inside the dialog's run, and the removal 50 ms later
        // fires within that loop.
        QTimer::singleShot(0, [&] {
            m_factory->showEditor(editorType(), node);
            events << QStringLiteral("waiter");
        });
        QTimer::singleShot(50, [&] {
            // In the destroying row the factory goes away while two showEditor calls on it are
            // still on the stack; both have to return without touching it.
            if (destroyFactory)
                m_factory.reset();
            else
                m_factory->removeEditor(node);
            events << QStringLiteral("removed");
        });
    });
    m_factory->showEditor(editorType(), node);
    events << QStringLiteral("done");
    // The removing call returns before the loops around it unwind, so "removed" precedes the
    // waiter, and the outermost call finishes last.
    QCOMPARE(events, (QStringList{QStringLiteral("removed"), QStringLiteral("waiter"), QStringLiteral("done")}));
    flushDeletes();
    QVERIFY(!dialog);
    QCOMPARE(Fixtures::liveEditors(), live);
}

// The editor's help requests reach the host, and the host's answer reaches the editor.
void tst_EditorFactory::helpRequests()
{
    // The answer travels back through the url reference. That works because the slot runs directly
    // inside the emit; with a queued connection the editor would go on before the answer existed.
    connect(m_factory.get(), &EditorFactory::getHelpUrl, this, [](const QString& chapter, QString& url) {
        url = QStringLiteral("https://help.example.invalid/") + chapter;
    });
    QSignalSpy requested(m_factory.get(), &EditorFactory::callHelpUrl);
    QString answer;
    whenRunning([&] {
        QDialog* dialog = runningDialog();
        if (QWidget* editor = dialog->findChild<QWidget*>(QStringLiteral("FixtureEditor1")))
            answer = editor->property("helpUrl").toString();
        clickOk(dialog);
    });
    m_factory->showEditor(editorType(), Fixtures::newNode());
    QCOMPARE(answer, QStringLiteral("https://help.example.invalid/fixtureChapter"));
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("fixtureChapter"));
}

// A host thread holds a node's lock and calls into the factory while a dialog runs; the editor's
// own locked tool call on the GUI thread must still get the lock.
void tst_EditorFactory::hostThreadHoldsNodeLock()
{
    const auto node = Fixtures::newNode();
    const auto tool = std::dynamic_pointer_cast<Core::NodeBase>(node->getObject());
    QVERIFY(tool);
    const std::shared_ptr<Threading::RecursiveMutex> nodeLock = tool->getLock();
    std::atomic<bool> holding{false};
    std::thread host;
    bool toolCallGotLock = false;
    whenRunning([&] {
        QDialog* dialog = runningDialog();
        host = std::thread([&] {
            std::lock_guard<Threading::RecursiveMutex> lock(*nodeLock);
            holding = true;
            // Called with the node's lock held. If the factory kept a lock of its own during the
            // modal run, this call would block and the node's lock would never come free for the
            // GUI thread.
            m_factory->getEditorDescriptors();
        });
        // Waits until the host thread really owns the lock; otherwise the attempts below could
        // succeed without any contention.
        while (!holding)
            std::this_thread::yield();
        // What a tool call of the editor does, bounded so that a deadlock fails instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!toolCallGotLock && std::chrono::steady_clock::now() < deadline)
        {
            toolCallGotLock = nodeLock->tryLock();
            if (!toolCallGotLock)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (toolCallGotLock)
            nodeLock->unlock();
        // Clicked even when the lock was not obtained, so that showEditor returns, the host thread
        // can be joined, and the failure is reported at the end.
        clickOk(dialog);
    });
    m_factory->showEditor(editorType(), node);
    host.join();
    QVERIFY(toolCallGotLock);
}

// A host thread holds a node's lock while the GUI thread makes that node's editor, which waits for
// the lock; the host thread's call into the factory must not wait for that editor.
void tst_EditorFactory::hostThreadHoldsNodeLockWhileTheEditorIsMade()
{
    RunawayGuard watchdog;
    // A factory of its own, without the fixture's search path, so the reading factory is the one
    // that must create the editor and the one descriptor listed at the end is its own.
    EditorFactory factory{Core::PluginLoaderFlags()};
    const auto reading = std::make_shared<NodeReadingFactory>(editorType());
    factory.addEditorFactory(reading);
    const auto node = Fixtures::newNode();
    const std::shared_ptr<Threading::RecursiveMutex> nodeLock =
        std::dynamic_pointer_cast<Core::NodeBase>(node->getObject())->getLock();
    std::atomic<bool> holding{false};
    std::size_t listed = 0;
    // The host takes the lock and waits until the editor's creation has begun; the GUI thread then
    // blocks on that lock inside createEditor. Only the host's return from getEditorDescriptors
    // frees it, so a factory that locked its list while creating an editor would leave both
    // threads stuck.
    std::thread host([&] {
        std::lock_guard<Threading::RecursiveMutex> lock(*nodeLock);
        holding = true;
        while (!reading->making)
            std::this_thread::yield();
        listed = factory.getEditorDescriptors().size();
    });
    // Ensures the host has the lock first. If the GUI thread got there earlier, the editor would
    // be made without waiting.
    while (!holding)
        std::this_thread::yield();
    whenRunning([] { clickOk(runningDialog()); });
    factory.showEditor(editorType(), node);
    host.join();
    QCOMPARE(listed, std::size_t(1));
}

// The rows carry these values as int, a type QtTest knows without a metatype declaration, and
// hostThreadCalls casts them back. An idle factory here is one whose dialog was made but never
// run.
enum class HostCall
{
    RemoveEditor,
    DestroyFactory,
    DestroyIdleFactory,
    ShowEditor,
    QmlComponent,
};

void tst_EditorFactory::hostThreadCalls_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("editor");
    // Empty means that the call must succeed; otherwise it is the exact message the host thread
    // has to catch.
    QTest::addColumn<QString>("failure");
    QTest::newRow("removeEditor") << int(HostCall::RemoveEditor) << "Editor" << QString();
    QTest::newRow("factory destroyed") << int(HostCall::DestroyFactory) << "Editor" << QString();
    QTest::newRow("factory destroyed, dialog idle") << int(HostCall::DestroyIdleFactory) << "Editor" << QString();
    QTest::newRow("showEditor") << int(HostCall::ShowEditor) << "Editor" << QString();
    QTest::newRow("getQmlComponent") << int(HostCall::QmlComponent) << "Editor" << QString();
    QTest::newRow("getQmlComponent, editor fails") << int(HostCall::QmlComponent) << "ThrowingEditor"
                                                   << "Fixture editor refuses to be built.";
}

// A host thread of its own calls into the factory: the widgets are made, run, ended and freed on the
// GUI thread only, a call that waits returns once its work is done there, and failures reach the
// host thread.
void tst_EditorFactory::hostThreadCalls()
{
    QFETCH(int, call);
    QFETCH(QString, editor);
    QFETCH(QString, failure);
    ThreadWarningWatch warnings;
    RunawayGuard watchdog;
    QQmlEngine engine;
    const TypeInfo type = Fixtures::goodType(editor.toLatin1().constData());
    const auto node = Fixtures::newNode();
    const int live = Fixtures::liveEditors();
    OffThreadEvents offThread;
    QPointer<QDialog> dialog;
    std::atomic<bool> ended{false};
    // A plain bool suffices: the host thread writes it and the test reads it only after join,
    // which orders the two. The same holds for hostFailure.
    bool endedWhenShowReturned = false;
    std::unique_ptr<QQmlComponent> component;
    QString hostFailure;
    std::atomic<bool> hostDone{false};
    std::thread host;
    const auto onHost = [&](std::function<void()> work) {
        // The work is copied into the thread because the parameter is gone once onHost returns;
        // the remaining captures refer to locals of the test, which joins the thread before it
        // reads them.
        host = std::thread([&, work] {
            try
            {
                work();
            }
            catch (const std::exception& e)
            {
                // An exception that left the thread function would end the program, so its message
                // is kept for the comparison after join.
                hostFailure = QString::fromUtf8(e.what());
            }
            // Set after failures too, so that the wait for the host ends either way.
            hostDone = true;
        });
    };
    const auto watchRunning = [&] {
        dialog = runningDialog();
        offThread.watch(dialog);
        offThread.watch(dialog->findChild<EditorWidgetBase*>());
    };

    switch (HostCall(call))
    {
    case HostCall::RemoveEditor:
    case HostCall::DestroyFactory:
        whenRunning([&] {
            watchRunning();
            onHost([&] {
                if (HostCall(call) == HostCall::RemoveEditor)
                    m_factory->removeEditor(node);
                else
                    m_factory.reset();
            });
        });
        // The GUI thread stays in this call until the host's removal or destruction of the factory
        // ends the dialog; nothing in these two rows clicks OK.
        m_factory->showEditor(type, node);
        break;
    case HostCall::DestroyIdleFactory:
    {
        // Leaves a dialog that has been created but never run. Destroying the factory from the
        // host thread must still free it on the GUI thread.
        delete m_factory->getQmlComponent(type, node, &engine);
        auto* controller = qobject_cast<Controller*>(
            engine.rootContext()->contextProperty(QStringLiteral("_editorFactoryWidgetController")).value<QObject*>());
        QVERIFY(controller);
        dialog = controller->dialog(QStringLiteral("EditorWidget"));
        QVERIFY(dialog);
        offThread.watch(dialog);
        offThread.watch(dialog->findChild<EditorWidgetBase*>());
        onHost([&] { m_factory.reset(); });
        break;
    }
    case HostCall::ShowEditor:
    {
        // The host decides when the dialog opens, so a single zero timer could fire before there
        // is one. Polling every 10 ms catches it whenever it appears.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            // A dialog already recorded means OK was clicked earlier, so later ticks do nothing.
            if (dialog || !runningDialog())
                return;
            watchRunning();
            // Set before the click that releases the host; set after it, the host could return and
            // read false although the dialog had ended properly.
            ended = true;
            clickOk(dialog);
        });
        poll.start();
        onHost([&] {
            m_factory->showEditor(type, node);
            endedWhenShowReturned = ended;
        });
        // Waited for inside this block because the poll timer lives here and must keep ticking
        // until the host is done.
        QTRY_VERIFY(hostDone);
        break;
    }
    case HostCall::QmlComponent:
        onHost([&] { component.reset(m_factory->getQmlComponent(type, node, &engine)); });
        break;
    }
    // This wait processes events, which lets the GUI thread do the work the host is blocked on.
    // Joining straight away would stop the event loop and leave both threads waiting.
    QTRY_VERIFY(hostDone);
    host.join();
    QCOMPARE(hostFailure, failure);

    if (HostCall(call) == HostCall::QmlComponent && failure.isEmpty())
    {
        QVERIFY(component);
        QCOMPARE(component->thread(), QCoreApplication::instance()->thread());
        auto* controller = qobject_cast<Controller*>(
            engine.rootContext()->contextProperty(QStringLiteral("_editorFactoryWidgetController")).value<QObject*>());
        QVERIFY(controller);
        dialog = controller->dialog(QStringLiteral("EditorWidget"));
        QVERIFY(dialog);
        QCOMPARE(dialog->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(Fixtures::liveEditors(), live + 1);
        // The component request leaves the editor in place, so it is removed here to let the
        // common checks below expect none. The showEditor row needs the same.
        m_factory->removeEditor(node);
    }
    if (HostCall(call) == HostCall::ShowEditor)
    {
        QVERIFY(dialog);
        QVERIFY(endedWhenShowReturned);
        m_factory->removeEditor(node);
    }
    // The widgets may be deleted by a deferred event, which this macro delivers while it waits. In
    // the row where the editor fails, the pointer was never set and the check passes at once.
    QTRY_VERIFY(!dialog);
    QCOMPARE(Fixtures::liveEditors(), live);
    // The one remaining owner is the local variable, so the factory, the dialog and the editor
    // have let go of the node.
    QCOMPARE(node.use_count(), 1L);
    QCOMPARE(offThread.count(), 0);
    QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
}

void tst_EditorFactory::lookupWhileAFactoryAddsFactories_data()
{
    QTest::addColumn<int>("lookup");
    QTest::newRow("getEditorDescriptors") << 0;
    QTest::newRow("getQmlComponent") << 1;
    QTest::newRow("showEditor") << 2;
}

// A host factory adds factories to the list from inside its getEditorDescriptors while the list is
// being walked.
void tst_EditorFactory::lookupWhileAFactoryAddsFactories()
{
    QFETCH(int, lookup);
    EditorFactory factory{Core::PluginLoaderFlags()};
    // Added ahead of the search path, so the walk meets it first and the list grows with the
    // fixture's entries still to come.
    factory.addEditorFactory(std::make_shared<GrowingFactory>(factory, Fixtures::goodType("SecondEditor")));
    factory.addSearchPath(Fixtures::goodFile());
    const int live = Fixtures::liveEditors();
    const auto node = Fixtures::newNode();
    switch (lookup)
    {
    case 0:
        // The 64 added factories offer SecondEditor, which the fixture has too, and the growing
        // factory offers nothing, so four types remain. The last check repeats this with the added
        // factories in the list from the start.
        QCOMPARE(factory.getEditorDescriptors().size(), std::size_t(4));
        break;
    case 1:
    {
        QQmlEngine engine;
        delete factory.getQmlComponent(editorType(), node, &engine);
        QCOMPARE(Fixtures::liveEditors(), live + 1);
        break;
    }
    default:
        whenRunning([] { clickOk(runningDialog()); });
        factory.showEditor(editorType(), node);
        QCOMPARE(Fixtures::liveEditors(), live + 1);
        break;
    }
    QCOMPARE(factory.getEditorDescriptors().size(), std::size_t(4));
}

void tst_EditorFactory::destroyedAfterEventLoop_data()
{
    QTest::addColumn<bool>("removeFirst");
    QTest::newRow("dialog kept") << false;
    QTest::newRow("dialog removed") << true;
}

// The host ends its event loop, then destroys the factory: dialogs, editors and nodes go at once.
void tst_EditorFactory::destroyedAfterEventLoop()
{
    QFETCH(bool, removeFirst);
    const int live = Fixtures::liveEditors();
    std::weak_ptr<Core::IGraphNode> weakNode;
    QPointer<QDialog> dialog;
    {
        // The block ends the test's own ownership, so afterwards weakNode shows whether anything
        // else still holds the node.
        const auto node = Fixtures::newNode();
        weakNode = node;
        whenRunning([&] {
            dialog = runningDialog();
            clickOk(dialog);
        });
        m_factory->showEditor(editorType(), node);
        if (removeFirst)
            m_factory->removeEditor(node);
    }
    // Holds in both rows: even a removed dialog still exists here, as no event loop has run since
    // to deliver its deferred delete.
    QVERIFY(dialog);
    QCOMPARE(Fixtures::liveEditors(), live + 1);
    m_factory.reset();
    // Checked without flushDeletes on purpose: with the host's loop over, the factory's destructor
    // itself must delete what is left, including a dialog that was already waiting for deletion.
    QVERIFY(!dialog);
    QCOMPARE(Fixtures::liveEditors(), live);
    QVERIFY(weakNode.expired());
}

// Creates the application object before the tests run; the dialogs, the timers and the thread
// comparison in OffThreadEvents rely on it.
QTEST_MAIN(tst_EditorFactory)
#include "tst_editorfactory.moc"
