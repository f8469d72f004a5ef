#pragma once

#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>

#include <vantixdataprocessingcore/plugininfo.h>

#include <gcbase/gcstring.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
namespace Internal {

// The editor factory of one plug-in file: describes its modules and creates their editors.
class PluginEditorWidgetFactory
    : public IEditorWidgetFactory
    , public std::enable_shared_from_this<PluginEditorWidgetFactory>
{
public:
    static std::shared_ptr<PluginEditorWidgetFactory>
    create(const GenICam::gcstring& name, const std::vector<std::shared_ptr<DataProcessing::Core::PluginInfo>>& infos);
    ~PluginEditorWidgetFactory() override;

    DataProcessing::Utils::TypeInfo getTypeInfo(bool mustExist) const override;
    void* getRawPointer() override;
    const void* getRawPointer() const override;

    GenICam::gcstring getName() const override;
    std::vector<EditorDescriptor> getEditorDescriptors() const override;
    EditorWidgetBase* createEditor(const DataProcessing::Utils::TypeInfo& editorType, QWidget* parent) override;
    EditorWidgetBase* createEditor(const DataProcessing::Utils::TypeInfo& editorType,
                                   const std::shared_ptr<DataProcessing::Utils::IObject>& object,
                                   QWidget* parent) override;

    // A new editor made by the module's create function; null when the module made no editor.
    EditorWidgetBase* createPluginEditor(const std::shared_ptr<DataProcessing::Core::PluginInfo>& info);

    // How many editors made by this factory are alive.
    std::size_t createdEditorCount() const;

private:
    PluginEditorWidgetFactory(const GenICam::gcstring& name,
                              const std::vector<std::shared_ptr<DataProcessing::Core::PluginInfo>>& infos);

    [[noreturn]] void fail(bool invalidArgument, const char* operation, const char* message, unsigned line) const;

    GenICam::gcstring m_name;
    std::vector<std::shared_ptr<DataProcessing::Core::PluginInfo>> m_infos;
    std::map<EditorWidgetBase*, std::shared_ptr<DataProcessing::Core::PluginInfo>> m_createdEditors;
    // Modules whose broken record has been logged.
    mutable std::set<const DataProcessing::Core::PluginInfo*> m_reportedModules;
};

} // namespace Internal
} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
