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
// One recursive lock guards the factory list and the loader; the factories are asked for their
// descriptors under it. It is held neither while an editor is made (createEditor is called on the GUI
// thread without it) nor while its dialog runs or ends, so that calls from other threads and from
// inside the running dialog (a second showEditor, a help handler, a host timer) go on, and a host
// thread that holds a node's lock is never kept waiting for an editor that waits for that lock.
//
// Editors, dialogs and QML components live on the GUI thread (the application object's) only. A call
// from another thread leaves its widget work to the GUI thread's event loop, in the order the calls
// were made, and returns:
// - showEditor: once the dialog has ended, as on the GUI thread;
// - getQmlComponent: once editor, dialog and component are made; the component lives on the GUI
//   thread (delete it there, or with deleteLater);
// - removeEditor and the destructor: at once, without waiting for any editor, so that a thread may
//   call them while it holds a node's lock. The GUI thread then ends the dialog (its editor reverts
//   the tool's pending settings, as at every end, once the lock is free) and frees dialog and editor;
//   from then on nothing of the editor reaches its tool. A later call for the same node from the
//   same thread is served after that.
// The exceptions of showEditor and getQmlComponent reach the calling thread. Both wait for the
// GUI thread's event loop and for the new editor, which reads its tool under the node's lock: the
// calling thread must not hold that lock. The constructor waits for the GUI thread to make the dialog
// controller; the other calls run on the calling thread.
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
