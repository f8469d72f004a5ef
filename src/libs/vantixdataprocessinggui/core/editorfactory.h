#pragma once

#include <vantixdataprocessinggui/core/editordescriptor.h>

#include <vantixdataprocessingcore/pluginloaderflags.h>
#include <vantixdataprocessingcore/typeinfo.h>

#include <gcbase/gcstring.h>

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QQmlEngine;

namespace Vantix {
namespace DataProcessing {
namespace Core {
class IGraphNode;
} // namespace Core
} // namespace DataProcessing
namespace DataProcessingGui {
namespace Qml {
class EditorQmlComponent;
} // namespace Qml
namespace Core {

class IEditorFactory;

// The host's entry point: loads editor plug-ins, lists their editors and opens the editor of a
// graph node as a modal dialog or behind a QML button.
//
// One recursive lock guards the factory list, the loader and the controller. showEditor holds it
// while it finds or creates the node's dialog, not during the modal run, so that calls from other
// threads and from inside the running dialog (a second showEditor, a help handler, a host timer)
// go on.
class EditorFactory : public QObject
{
    Q_OBJECT

public:
    explicit EditorFactory(DataProcessing::Core::PluginLoaderFlags flags, QObject* parent = nullptr);
    ~EditorFactory() override;

    void addEditorFactories(const std::vector<std::shared_ptr<IEditorFactory>>& factories);
    void addEditorFactory(const std::shared_ptr<IEditorFactory>& factory);
    void addSearchPaths(const GenICam::gcstring_vector& paths);
    void addSearchPath(const GenICam::gcstring& path);
    GenICam::gcstring_vector getSearchPaths() const;
    std::vector<EditorDescriptor> getEditorDescriptors() const;

    void showEditor(const DataProcessing::Utils::TypeInfo& editorType,
                    const std::shared_ptr<DataProcessing::Core::IGraphNode>& graphNode);
    Qml::EditorQmlComponent* getQmlComponent(const DataProcessing::Utils::TypeInfo& editorType,
                                             const std::shared_ptr<DataProcessing::Core::IGraphNode>& graphNode,
                                             QQmlEngine* engine);
    Qml::EditorQmlComponent* getQmlComponent(const DataProcessing::Utils::TypeInfo& editorType,
                                             const std::shared_ptr<DataProcessing::Core::IGraphNode>& graphNode,
                                             QObject* parent);
    void removeEditor(const std::shared_ptr<DataProcessing::Core::IGraphNode>& graphNode);

signals:
    void callHelpUrl(const QString& chapterName);
    void getHelpUrl(const QString& chapterName, QString& url);

private:
    struct Private;
    // Shared with every running call, so that destroying the factory from inside a dialog it
    // runs leaves that call its lock and data until it returns.
    std::shared_ptr<Private> const d;
};

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
