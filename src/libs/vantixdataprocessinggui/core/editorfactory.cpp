#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessinggui/core/ieditorfactory.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>
#include <vantixdataprocessinggui/core/internal/plugineditorloader.h>
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>
#include <vantixdataprocessinggui/qml/editorwidgetcontroller.h>

#include <vantixdataprocessingcore/helper.h>
#include <vantixdataprocessingcore/igraphnode.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <set>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

using DataProcessing::Core::IGraphNode;
using DataProcessing::Utils::TypeInfo;
using Controller = Vantix_DataProcessingGui_QmlEditorWidgetController;

namespace {

// The exceptions report this file name and the line numbers hosts have always seen, not this file's.
const char* const SourceFile = "editorfactory";

using Locker = std::lock_guard<DataProcessing::Threading::RecursiveMutex>;

// Whether this is the thread of the application object, on which every widget lives; without an
// application there is no other.
bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// Hands `work` to the GUI thread's event loop, behind whatever was handed to it before.
void postToGuiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// Runs `work` on the GUI thread: at once on that thread, else from its event loop while the caller
// waits; its exception passes on to the caller.
void runOnGuiThread(const std::function<void()>& work)
{
    if (onGuiThread())
    {
        work();
        return;
    }
    struct Call
    {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::exception_ptr failure;
    };
    // Ends the wait once the handed-over work is gone: run, or dropped unrun with the application.
    struct Completion
    {
        explicit Completion(std::shared_ptr<Call> c)
            : call(std::move(c))
        { }
        ~Completion()
        {
            std::lock_guard<std::mutex> lock(call->mutex);
            call->done = true;
            call->ended.notify_all();
        }
        std::shared_ptr<Call> call;
    };
    const auto call = std::make_shared<Call>();
    {
        const auto completion = std::make_shared<Completion>(call);
        postToGuiThread([completion, &work] {
            try
            {
                work();
            }
            catch (...)
            {
                completion->call->failure = std::current_exception();
            }
        });
    }
    std::unique_lock<std::mutex> lock(call->mutex);
    call->ended.wait(lock, [&call] { return call->done; });
    if (call->failure)
        std::rethrow_exception(call->failure);
}

} // namespace

struct EditorFactory::Private
{
    explicit Private(DataProcessing::Core::PluginLoaderFlags flags)
        : loader(flags)
    { }

    void takeOverLoaderFactories()
    {
        for (const std::shared_ptr<IEditorFactory>& factory : loader.getEditorFactories())
        {
            if (factory && std::find(factories.begin(), factories.end(), factory) == factories.end())
                factories.push_back(factory);
        }
    }

    // Call it under the lock.
    std::shared_ptr<IEditorWidgetFactory> findWidgetFactory(const TypeInfo& editorType) const
    {
        // Copied first: a factory's call may add factories on the same thread.
        const std::vector<std::shared_ptr<IEditorFactory>> walked = factories;
        for (const std::shared_ptr<IEditorFactory>& factory : walked)
        {
            if (!factory)
                continue;
            bool offers = false;
            for (const EditorDescriptor& descriptor : factory->getEditorDescriptors())
                offers = offers || descriptor.getEditorType() == editorType;
            if (!offers)
                continue;
            std::shared_ptr<IEditorWidgetFactory> widgetFactory =
                DataProcessing::Utils::type_cast<IEditorWidgetFactory>(
                    std::static_pointer_cast<DataProcessing::Utils::IObject>(factory));
            if (widgetFactory)
                return widgetFactory;
        }
        throw GenICam::InvalidArgumentException("The node editor with the given type cannot be found.", SourceFile,
                                                103);
    }

    // The arguments tested and the editor widget factory of the type found, under the lock. It is
    // released before the editor is made: a host thread that holds the node's lock and calls in here
    // must not wait for an editor that waits for that lock.
    std::shared_ptr<IEditorWidgetFactory> lookUp(const TypeInfo& editorType,
                                                 const std::shared_ptr<IGraphNode>& graphNode)
    {
        Locker lock(editorFactoryMutex);
        if (!editorType.isValid())
            throw GenICam::InvalidArgumentException("No valid editor typeinfo passed.", SourceFile, 74);
        if (!graphNode)
            throw GenICam::InvalidArgumentException("No valid graph node passed.", SourceFile, 79);
        return findWidgetFactory(editorType);
    }

    DataProcessing::Threading::RecursiveMutex editorFactoryMutex;
    PluginEditorLoader loader;
    QPointer<Controller> controller;
    std::vector<std::shared_ptr<IEditorFactory>> factories;
};

EditorFactory::EditorFactory(DataProcessing::Core::PluginLoaderFlags flags, QObject* parent)
    : QObject(parent)
    , d(std::make_shared<Private>(flags))
{
    // The controller lives on the GUI thread with its dialogs, also when the factory is made on another.
    runOnGuiThread([this] { d->controller = new Controller(nullptr); });
    try
    {
        d->takeOverLoaderFactories();
        // Direct: the controller emits them on the GUI thread, and the host's answer to getHelpUrl travels
        // back by reference, also through a factory made on another thread.
        connect(d->controller.data(), &Controller::callHelpUrl, this, &EditorFactory::callHelpUrl,
                Qt::DirectConnection);
        connect(d->controller.data(), &Controller::getHelpUrl, this, &EditorFactory::getHelpUrl, Qt::DirectConnection);
    }
    catch (...)
    {
        runOnGuiThread([this] { delete d->controller.data(); });
        throw;
    }
}

EditorFactory::~EditorFactory()
{
    if (!d->controller)
        return;
    disconnect(d->controller.data(), nullptr, this, nullptr);
    // The host's event loop may have ended already: free dialogs, editors and nodes now unless a
    // dialog is running, whose run then ends and frees them once it has returned.
    const std::shared_ptr<Private> keep = d;
    const auto dispose = [keep] {
        Controller* controller = keep->controller;
        if (!controller)
            return;
        if (controller->hasRunningDialog())
            controller->deleteLater();
        else
            delete controller;
    };
    if (onGuiThread())
        dispose();
    else
        postToGuiThread(dispose);
}

void EditorFactory::addEditorFactories(const std::vector<std::shared_ptr<IEditorFactory>>& factories)
{
    const std::shared_ptr<Private> keep = d;
    Locker lock(keep->editorFactoryMutex);
    for (const std::shared_ptr<IEditorFactory>& factory : factories)
    {
        if (!factory)
            throw GenICam::InvalidArgumentException("Invalid editor factory found.", SourceFile, 175);
    }
    for (const std::shared_ptr<IEditorFactory>& factory : factories)
    {
        if (std::find(keep->factories.begin(), keep->factories.end(), factory) == keep->factories.end())
            keep->factories.push_back(factory);
    }
}

void EditorFactory::addEditorFactory(const std::shared_ptr<IEditorFactory>& factory)
{
    addEditorFactories({factory});
}

void EditorFactory::addSearchPaths(const GenICam::gcstring_vector& paths)
{
    GenICam::gcstring_vector trimmed;
    for (const GenICam::gcstring& path : paths)
    {
        trimmed.push_back(DataProcessing::Helper::trim(path));
        if (trimmed.back().empty())
            throw GenICam::InvalidArgumentException("Empty search path passed.", SourceFile, 146);
    }

    const std::shared_ptr<Private> keep = d;
    Locker lock(keep->editorFactoryMutex);
    try
    {
        keep->loader.addPluginPaths(trimmed);
    }
    catch (...)
    {
        // The factories made for the other files stay usable.
        keep->takeOverLoaderFactories();
        throw;
    }
    keep->takeOverLoaderFactories();
}

void EditorFactory::addSearchPath(const GenICam::gcstring& path)
{
    addSearchPaths({path});
}

GenICam::gcstring_vector EditorFactory::getSearchPaths() const
{
    const std::shared_ptr<Private> keep = d;
    Locker lock(keep->editorFactoryMutex);
    return keep->loader.getPluginPaths();
}

std::vector<EditorDescriptor> EditorFactory::getEditorDescriptors() const
{
    const std::shared_ptr<Private> keep = d;
    Locker lock(keep->editorFactoryMutex);
    // Copied first: a factory's call may reach back into this factory on the same thread.
    const std::vector<std::shared_ptr<IEditorFactory>> factories = keep->factories;
    std::vector<EditorDescriptor> descriptors;
    std::set<TypeInfo> seen;
    for (const std::shared_ptr<IEditorFactory>& factory : factories)
    {
        if (!factory)
            continue;
        for (const EditorDescriptor& descriptor : factory->getEditorDescriptors())
        {
            if (seen.insert(descriptor.getEditorType()).second)
                descriptors.push_back(descriptor);
        }
    }
    return descriptors;
}

void EditorFactory::showEditor(const TypeInfo& editorType, const std::shared_ptr<IGraphNode>& graphNode)
{
    const std::shared_ptr<Private> keep = d;
    runOnGuiThread([&] {
        const std::shared_ptr<IEditorWidgetFactory> factory = keep->lookUp(editorType, graphNode);
        // This factory may be destroyed during the modal run.
        const QPointer<Controller> controller = keep->controller;
        if (controller)
            controller->showDialog(graphNode, editorType, factory);
    });
}

Qml::EditorQmlComponent* EditorFactory::getQmlComponent(const TypeInfo& editorType,
                                                        const std::shared_ptr<IGraphNode>& graphNode,
                                                        QQmlEngine* engine)
{
    if (!engine)
        throw GenICam::InvalidArgumentException("No valid QML engine passed.", SourceFile, 240);
    const std::shared_ptr<Private> keep = d;
    Qml::EditorQmlComponent* component = nullptr;
    runOnGuiThread([&] {
        QQmlContext* context = engine->rootContext();
        const QVariant published = context->contextProperty(QStringLiteral("_editorFactoryWidgetController"));
        if (!published.value<QObject*>())
            context->setContextProperty(QStringLiteral("_editorFactoryWidgetController"), keep->controller.data());

        const std::shared_ptr<IEditorWidgetFactory> factory = keep->lookUp(editorType, graphNode);
        component = keep->controller->getQmlComponent(graphNode, editorType, factory, engine);
    });
    return component;
}

Qml::EditorQmlComponent* EditorFactory::getQmlComponent(const TypeInfo& editorType,
                                                        const std::shared_ptr<IGraphNode>& graphNode, QObject* parent)
{
    if (!parent)
        throw GenICam::InvalidArgumentException("No parent object passed.", SourceFile, 222);
    Qml::EditorQmlComponent* component = nullptr;
    runOnGuiThread([&] {
        QQmlEngine* engine = qmlEngine(parent);
        if (!engine)
            throw GenICam::InvalidArgumentException("No valid parent QML object passed.", SourceFile, 228);
        component = getQmlComponent(editorType, graphNode, engine);
    });
    return component;
}

void EditorFactory::removeEditor(const std::shared_ptr<IGraphNode>& graphNode)
{
    Controller::checkNodeToRemove(graphNode);
    const std::shared_ptr<Private> keep = d;
    const auto remove = [keep, graphNode] {
        if (keep->controller)
            keep->controller->removeEditor(graphNode);
    };
    // Another thread does not wait: the dialog's editor may wait for a node lock that thread holds.
    if (onGuiThread())
        remove();
    else
        postToGuiThread(remove);
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
