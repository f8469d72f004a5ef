/*
 * Describes and creates the editors of one plug-in file from the records of its modules.
 * getEditorDescriptors resolves the type names in the records, while createEditor looks for the
 * record whose type matches and lets createPluginEditor make the object. Each new editor is
 * entered in m_createdEditors and leaves it when it is destroyed, which is what createdEditorCount
 * reports. Bad arguments and failed creation go through fail, which logs and throws, whereas a
 * broken module is logged once and passed over when descriptors are gathered.
 */
#include <vantixdataprocessinggui/core/internal/plugineditorwidgetfactory.h>

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <vantixdataprocessingcore/helper.h>
#include <vantixdataprocessingcore/logging.h>
#include <vantixdataprocessingcore/plugininfoimpl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include <exception>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
namespace Internal {

using DataProcessing::Core::PluginInfo;
using DataProcessing::Core::PluginInfoImpl;
using DataProcessing::Utils::IObject;
using DataProcessing::Utils::TypeInfo;

namespace {

// The exceptions report this file name and the line numbers hosts have always seen, not this file's.
const char* const SourceFile = "plugineditorwidgetfactory";

int logCategory()
{
    // The category is looked up on the first call and kept for the later ones.
    static const int id = DataProcessing::Utils::getCatId("vantix.dataprocessing.gui.PluginEditorWidgetFactory");
    return id;
}

} // namespace

// The constructor is private, so std::make_shared cannot reach it. The object has to be owned by a
// shared_ptr, because createPluginEditor relies on weak_from_this.
std::shared_ptr<PluginEditorWidgetFactory>
PluginEditorWidgetFactory::create(const GenICam::gcstring& name, const std::vector<std::shared_ptr<PluginInfo>>& infos)
{
    return std::shared_ptr<PluginEditorWidgetFactory>(new PluginEditorWidgetFactory(name, infos));
}

PluginEditorWidgetFactory::PluginEditorWidgetFactory(const GenICam::gcstring& name,
                                                     const std::vector<std::shared_ptr<PluginInfo>>& infos)
    : m_name(name)
    , m_infos(infos)
{
    // A throw from here on means that no factory comes into being, so a finished one has a valid
    // name and at least one record, though a record may still be null.
    if (!DataProcessing::Helper::isValidGCIdentifier(name))
        fail(true, "PluginEditorWidgetFactory", "No valid factory name passed.", 37);
    if (infos.empty())
        fail(true, "PluginEditorWidgetFactory", "No valid plugin infos passed.", 42);
}

PluginEditorWidgetFactory::~PluginEditorWidgetFactory() = default;

// Both paths end in a throw, so callers need no return after it; createEditor ends with such a
// call.
void PluginEditorWidgetFactory::fail(bool invalidArgument, const char* operation, const char* message,
                                     unsigned line) const
{
    DataProcessing::Utils::createLogEntry(DataProcessing::Utils::Severity_Error, logCategory(),
                                          "PluginEditorWidgetFactory %p: %s failed. Message: \"%s\" (%s:%i)",
                                          static_cast<const void*>(this), operation, message, SourceFile,
                                          static_cast<int>(line));
    if (invalidArgument)
        throw GenICam::InvalidArgumentException(message, SourceFile, line);
    throw GenICam::RuntimeException(message, SourceFile, line);
}

TypeInfo PluginEditorWidgetFactory::getTypeInfo(bool mustExist) const
{
    return DataProcessing::Utils::objectTypeInfo<IEditorWidgetFactory>(mustExist);
}

// A void pointer carries no type, so the address must be that of the interface named by
// getTypeInfo. The cast to IEditorWidgetFactory comes first because the class has a second base,
// and the addresses of its parts may differ.
void* PluginEditorWidgetFactory::getRawPointer()
{
    return static_cast<void*>(static_cast<IEditorWidgetFactory*>(this));
}

const void* PluginEditorWidgetFactory::getRawPointer() const
{
    return static_cast<const void*>(static_cast<const IEditorWidgetFactory*>(this));
}

std::size_t PluginEditorWidgetFactory::createdEditorCount() const
{
    return m_createdEditors.size();
}

GenICam::gcstring PluginEditorWidgetFactory::getName() const
{
    return m_name;
}

std::vector<EditorDescriptor> PluginEditorWidgetFactory::getEditorDescriptors() const
{
    std::vector<EditorDescriptor> descriptors;
    for (const std::shared_ptr<PluginInfo>& info : m_infos)
    {
        if (!info || info->hasError())
            continue;
        // The guard is inside the loop, so an exception from one module costs only its own
        // descriptor. The descriptor is added after its names are resolved, so a module never
        // appears with half of its supported types.
        try
        {
            const TypeInfo editorType = TypeInfo::getByName(info->getTypeName(), true);
            std::vector<TypeInfo> supportedTypes;
            for (const GenICam::gcstring& name : info->getSupportedTypeNames())
                supportedTypes.push_back(TypeInfo::getByName(name, true));
            descriptors.push_back(EditorDescriptor(info->getName(), info->getDisplayName(), info->getShortDescription(),
                                                   info->getDetailedDescription(), editorType, supportedTypes,
                                                   info->hasDynamicInfo()));
        }
        catch (const std::exception& e)
        {
            // Descriptors are asked for on every lookup; a broken module is reported once.
            if (m_reportedModules.insert(info.get()).second)
                DataProcessing::Utils::createLogEntry(
                    DataProcessing::Utils::Severity_Exception, logCategory(),
                    "PluginEditorWidgetFactory %p: Exception caught while getting editor descriptors. Message: %s",
                    static_cast<const void*>(this), e.what());
        }
        catch (...)
        {
            // insert reports whether the pointer was new, and both handlers share the set, so a
            // module that fails in different ways is still logged once.
            if (m_reportedModules.insert(info.get()).second)
                DataProcessing::Utils::createLogEntry(
                    DataProcessing::Utils::Severity_Exception, logCategory(),
                    "PluginEditorWidgetFactory %p: Unknown exception caught while getting editor descriptors.",
                    static_cast<const void*>(this));
        }
    }
    return descriptors;
}

EditorWidgetBase* PluginEditorWidgetFactory::createEditor(const TypeInfo& editorType, QWidget* parent)
{
    if (!editorType.isValid())
        fail(true, "createEditor", "Editor type is not valid.", 95);

    for (const std::shared_ptr<PluginInfo>& info : m_infos)
    {
        // A broken module (an error in its record, a type nobody registered) makes no editor and
        // stands in the way of none of the others.
        if (!info || info->hasError() || !(TypeInfo::getByName(info->getTypeName(), false) == editorType))
            continue;
        if (EditorWidgetBase* editor = createPluginEditor(info))
        {
            editor->setParent(parent);
            return editor;
        }
        // The first usable record of the type settles the matter: when it makes no editor, later
        // records of the same type are not tried and the call fails.
        break;
    }
    fail(false, "createEditor", "Failed to create node editor with given type info.", 113);
}

EditorWidgetBase* PluginEditorWidgetFactory::createEditor(const TypeInfo& editorType,
                                                          const std::shared_ptr<IObject>& object, QWidget* parent)
{
    // Checked before anything is created, so a null object leaves no editor behind.
    if (!object)
        fail(true, "createEditor", "No valid object passed.", 123);
    EditorWidgetBase* editor = createEditor(editorType, parent);
    if (editor)
    {
        try
        {
            editor->setObject(object);
        }
        catch (...)
        {
            // An editor that refuses the object is of no use to anyone.
            m_createdEditors.erase(editor);
            // Deleting emits destroyed, whose handler erases the same key again; that finds
            // nothing and does no harm. The caller then gets the exception of setObject.
            delete editor;
            throw;
        }
    }
    return editor;
}

EditorWidgetBase* PluginEditorWidgetFactory::createPluginEditor(const std::shared_ptr<PluginInfo>& info)
{
    if (!info)
        fail(true, "createPluginEditor", "Plugin info is not valid.", 139);
    // Creating and destroying resources goes through PluginInfoImpl, so a record of another class
    // yields no editor.
    const std::shared_ptr<PluginInfoImpl> impl = std::dynamic_pointer_cast<PluginInfoImpl>(info);
    if (!impl)
        return nullptr;

    IObject* object = impl->createPluginResource(DataProcessing::Core::PluginResourcePool());
    if (!object)
        return nullptr;
    EditorWidgetBase* editor = DataProcessing::Utils::type_cast<EditorWidgetBase>(object);
    if (!editor)
    {
        // An object of another type is handed back to the module that made it instead of being
        // deleted here, as the factory has only an IObject pointer to it.
        impl->destroyPluginResource(object);
        return nullptr;
    }
    m_createdEditors[editor] = info;
    // Forget the editor when it dies; the factory may die first.
    const std::weak_ptr<PluginEditorWidgetFactory> self = weak_from_this();
    // The lambda holds a weak pointer, so living editors do not keep the factory alive, and
    // nothing happens once the factory is gone. The editor pointer serves purely as a map key:
    // when destroyed is emitted, the EditorWidgetBase part has already been torn down and must not
    // be used.
    QObject::connect(editor, &QObject::destroyed, [self, editor] {
        if (const std::shared_ptr<PluginEditorWidgetFactory> factory = self.lock())
            factory->m_createdEditors.erase(editor);
    });
    return editor;
}

} // namespace Internal
} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
