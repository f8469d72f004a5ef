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

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

#include <algorithm>
#include <exception>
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

} // namespace

struct EditorFactory::Private
{
    explicit Private(DataProcessing::Core::PluginLoaderFlags flags)
        : loader(flags)
        , controller(new Controller(nullptr))
    { }

    void takeOverLoaderFactories()
    {
        for (const std::shared_ptr<IEditorFactory>& factory : loader.getEditorFactories())
        {
            if (factory && std::find(factories.begin(), factories.end(), factory) == factories.end())
                factories.push_back(factory);
        }
    }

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

    static void checkArguments(const TypeInfo& editorType, const std::shared_ptr<IGraphNode>& graphNode)
    {
        if (!editorType.isValid())
            throw GenICam::InvalidArgumentException("No valid editor typeinfo passed.", SourceFile, 74);
        if (!graphNode)
            throw GenICam::InvalidArgumentException("No valid graph node passed.", SourceFile, 79);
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
    try
    {
        d->takeOverLoaderFactories();
        connect(d->controller.data(), &Controller::callHelpUrl, this, &EditorFactory::callHelpUrl);
        connect(d->controller.data(), &Controller::getHelpUrl, this, &EditorFactory::getHelpUrl);
    }
    catch (...)
    {
        delete d->controller.data();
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
    if (d->controller->hasRunningDialog())
        d->controller->deleteLater();
    else
        delete d->controller.data();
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
    QPointer<Controller> controller;
    QString dialogName;
    {
        Locker lock(keep->editorFactoryMutex);
        Private::checkArguments(editorType, graphNode);
        const std::shared_ptr<IEditorWidgetFactory> factory = keep->findWidgetFactory(editorType);
        controller = keep->controller;
        if (!controller)
            return;
        dialogName = controller->getOrCreateDialog(graphNode, editorType, factory);
    }
    // The modal run goes without the lock: a host thread that holds a node's lock and calls in
    // here must not wait for a dialog whose editor waits for that node's lock. Only the GUI
    // thread touches the controller; this factory may be destroyed during the run.
    if (controller)
        controller->showDialog(dialogName);
}

Qml::EditorQmlComponent* EditorFactory::getQmlComponent(const TypeInfo& editorType,
                                                        const std::shared_ptr<IGraphNode>& graphNode,
                                                        QQmlEngine* engine)
{
    if (!engine)
        throw GenICam::InvalidArgumentException("No valid QML engine passed.", SourceFile, 240);
    const std::shared_ptr<Private> keep = d;
    Locker lock(keep->editorFactoryMutex);

    QQmlContext* context = engine->rootContext();
    const QVariant published = context->contextProperty(QStringLiteral("_editorFactoryWidgetController"));
    if (!published.value<QObject*>())
        context->setContextProperty(QStringLiteral("_editorFactoryWidgetController"), keep->controller.data());

    Private::checkArguments(editorType, graphNode);
    const std::shared_ptr<IEditorWidgetFactory> factory = keep->findWidgetFactory(editorType);
    return keep->controller->getQmlComponent(graphNode, editorType, factory, engine);
}

Qml::EditorQmlComponent* EditorFactory::getQmlComponent(const TypeInfo& editorType,
                                                        const std::shared_ptr<IGraphNode>& graphNode, QObject* parent)
{
    if (!parent)
        throw GenICam::InvalidArgumentException("No parent object passed.", SourceFile, 222);
    QQmlEngine* engine = qmlEngine(parent);
    if (!engine)
        throw GenICam::InvalidArgumentException("No valid parent QML object passed.", SourceFile, 228);
    return getQmlComponent(editorType, graphNode, engine);
}

void EditorFactory::removeEditor(const std::shared_ptr<IGraphNode>& graphNode)
{
    const std::shared_ptr<Private> keep = d;
    Locker lock(keep->editorFactoryMutex);
    if (keep->controller)
        keep->controller->removeEditor(graphNode);
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
