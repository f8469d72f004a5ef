#pragma once

#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/typeinfo.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>

class QQmlEngine;

namespace Vantix {
namespace DataProcessing {
namespace Core {
class IGraphNode;
} // namespace Core
} // namespace DataProcessing
namespace DataProcessingGui {
namespace Core {
class IEditorWidgetFactory;
} // namespace Core
namespace Qml {
class EditorQmlComponent;
class EditorWidgetDialog;
} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix

// Remembers which graph node has which editor dialog, creates editor and dialog on first demand
// under a unique name, runs the dialogs and disposes of them.
class Vantix_DataProcessingGui_QmlEditorWidgetController : public QObject
{
    Q_OBJECT

public:
    using IGraphNode = Vantix::DataProcessing::Core::IGraphNode;
    using IEditorWidgetFactory = Vantix::DataProcessingGui::Core::IEditorWidgetFactory;
    using TypeInfo = Vantix::DataProcessing::Utils::TypeInfo;
    template <class T>
    using SharedPtr = Vantix::DataProcessing::Utils::SharedPtr<T>;

    explicit Vantix_DataProcessingGui_QmlEditorWidgetController(QObject* parent = nullptr);
    ~Vantix_DataProcessingGui_QmlEditorWidgetController() override;

    // The name of the node's dialog; creates editor and dialog when the node has none.
    QString getOrCreateDialog(const std::shared_ptr<IGraphNode>& node, const TypeInfo& editorType,
                              const std::shared_ptr<IEditorWidgetFactory>& factory);
    // getOrCreateDialog, then a new component for the dialog's name; the caller owns it.
    Vantix::DataProcessingGui::Qml::EditorQmlComponent*
    getQmlComponent(const std::shared_ptr<IGraphNode>& node, const TypeInfo& editorType,
                    const std::shared_ptr<IEditorWidgetFactory>& factory, QQmlEngine* engine);
    // Forgets the node and disposes of its dialog.
    void removeEditor(const std::shared_ptr<IGraphNode>& node);
    // What removeEditor throws for an empty node; touches nothing, so any thread may call it.
    static void checkNodeToRemove(const std::shared_ptr<IGraphNode>& node);

    // A dialog of this controller is in its modal run.
    bool hasRunningDialog() const;

    // The dialog of that name, null when there is none.
    Vantix::DataProcessingGui::Qml::EditorWidgetDialog* dialog(const QString& name) const;

    // The QML text of the button that runs the dialog `name`, and a component built from it.
    static QString createQmlButtonText(const QString& name);
    static Vantix::DataProcessingGui::Qml::EditorQmlComponent* createQmlComponent(QQmlEngine* engine,
                                                                                  const QString& name);

    // Runs the dialog of that name, also when another controller owns it (a QML engine publishes
    // only one controller); a name without dialog does nothing.
    Q_INVOKABLE void showDialog(QString qmlHandle);
    // getOrCreateDialog, then runs that dialog; returns when it has ended.
    Q_INVOKABLE void showDialog(SharedPtr<IGraphNode> ptrGraphNode, TypeInfo editorType,
                                SharedPtr<IEditorWidgetFactory> ptrEditorWidgetFactory);

signals:
    void callHelpUrl(const QString& chapterName);
    void getHelpUrl(const QString& chapterName, QString& url);

private:
    // Whether any controller of the process has a dialog of that name.
    static bool isNameTaken(const QString& name);

    std::map<std::shared_ptr<IGraphNode>, QString> m_dialogNames;
    std::map<QString, Vantix::DataProcessingGui::Qml::EditorWidgetDialog*> m_dialogs;
    // Removed dialogs that are still waiting for their deferred deletion.
    QList<QPointer<Vantix::DataProcessingGui::Qml::EditorWidgetDialog>> m_disposedDialogs;
};
