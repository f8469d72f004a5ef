#pragma once

// Drives the host's modal editor dialog: the editor factory's showEditor with a case that runs once
// the dialog is up.

#include "editortestsupport.h"

#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace EditorTest {

// Runs the host's showEditor; `during` is called once the modal dialog is up and must end it.
inline bool runDialog(Vantix::DataProcessingGui::Core::EditorFactory& factory,
                      const Vantix::DataProcessing::Utils::TypeInfo& editorType,
                      const std::shared_ptr<Vantix::DataProcessing::Core::GraphNode>& node,
                      const std::function<void(QDialog*, EditorWidgetBase*)>& during)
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
        auto* editor = dialog->findChild<EditorWidgetBase*>();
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
