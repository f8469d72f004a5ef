#pragma once

// Opens an editor as the host does, through the editor factory's modal dialog, and acts in it.

#include <vantixdataprocessinggui/core/editorfactory.h>
#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <vantixdataprocessingcore/igraphnode.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace EditorTest {

// Runs the host's showEditor; `during` is called once the modal dialog is up and should end it (the
// dialog is rejected afterwards if it did not). False when no dialog came up.
inline bool runDialog(Vantix::DataProcessingGui::Core::EditorFactory& factory,
                      const Vantix::DataProcessing::Utils::TypeInfo& editorType,
                      const std::shared_ptr<Vantix::DataProcessing::Core::GraphNode>& node,
                      const std::function<void(QDialog*, Vantix::DataProcessingGui::Core::EditorWidgetBase*)>& during)
{
    bool called = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || called)
            return;
        called = true;
        poll.stop();
        auto* editor = dialog->findChild<Vantix::DataProcessingGui::Core::EditorWidgetBase*>();
        if (editor)
            during(dialog, editor);
        if (dialog->isVisible()) // the case did not end it: do not hang
            dialog->reject();
    });
    poll.start();
    factory.showEditor(editorType, node);
    return called;
}

} // namespace EditorTest
