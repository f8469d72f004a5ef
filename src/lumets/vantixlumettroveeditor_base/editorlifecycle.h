#pragma once

#include "toolcall.h"

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <QEvent>
#include <QLayout>
#include <QString>

#include <memory>
#include <utility>

class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// The steps every editor takes in its life cycle: attach and detach its tool, refresh on show,
// revert on hide, apply on OK, and fall silent before it is torn down.
namespace EditorLifeCycle {
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

// Every editor's setObject, refresh being the editor's refresh: the layout rests while the object is
// attached and the widgets are filled, and is working again afterwards whatever happens. A refused
// object keeps the previous one and what it shows; a tool that cannot be read leaves the editor
// without object, showing its empty values; in both cases the exception passes on.
template <typename Refresh>
void attachObject(EditorWidgetBase& editor, QLayout* mainLayout,
                  std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object, Refresh&& refresh)
{
    mainLayout->setEnabled(false);
    try
    {
        editor.EditorWidgetBase::setObject(std::move(object));
    }
    catch (...)
    {
        mainLayout->setEnabled(true);
        throw;
    }
    // A new object begins a new editing, also of an editor whose dialog has ended.
    ToolGate::open(editor);
    try
    {
        refresh();
    }
    catch (...)
    {
        editor.EditorWidgetBase::resetObject();
        try
        {
            refresh();
        }
        catch (...)
        { }
        mainLayout->setEnabled(true);
        throw;
    }
    mainLayout->setEnabled(true);
}

// Every editor's resetObject: the layout rests until the next object comes, the widgets keep what
// they show.
void detachObject(EditorWidgetBase& editor, QLayout* mainLayout);

// Commits the tool's pending settings; the first step of every refresh.
template <typename Tool>
void commit(const EditorWidgetBase& editor)
{
    ToolCall::withTool<Tool>(editor, [](Tool& tool) { tool.apply(); });
}

// The first step of every editor's showEvent after the base's: a show by the program begins an
// editing, in which the editor reaches its tool again; true for it. A window restored by the user
// goes on with the editing under way.
bool beginEditing(QWidget& editor, const QEvent* showEvent);

// The last step of every editor's hideEvent: a hide by the program (OK, Cancel, Esc, the close box,
// the host removing the editor) ends the editing, and nothing of the editor reaches its tool until the
// next show. A window minimised by the user goes on with the editing.
void endEditing(QWidget& editor, const QEvent* hideEvent);

// Every editor's showEvent after the base's: a show by the program refreshes, a window restored by
// the user keeps what is being edited.
template <typename Refresh>
void refreshOnShow(EditorWidgetBase& editor, const QEvent* event, const ToolCall::FailureReport& failures,
                   Refresh&& refresh)
{
    if (!beginEditing(editor, event))
        return;
    ToolCall::guarded(&editor, failures, "refreshing the editor", std::forward<Refresh>(refresh));
}

// Every editor's hideEvent after the base's: a hide by the program drops the settings not committed
// (Cancel, Esc and closing the window all end here) and ends the editing; a window minimised by the
// user keeps them.
template <typename Tool>
void revertOnHide(EditorWidgetBase& editor, const QEvent* event, const ToolCall::FailureReport& failures)
{
    if (event->spontaneous())
        return;
    ToolCall::guardedCall<Tool>(editor, failures, "reverting the settings",
                                [](Tool& tool) { tool.revertTransientSetting(); });
    endEditing(editor, event);
}

// The commit of every editor's onOkClicked; false when it failed and the dialog must stay open.
template <typename Tool>
bool applyOnOk(EditorWidgetBase& editor, const ToolCall::FailureReport& failures)
{
    return ToolCall::guardedCall<Tool>(editor, failures, "applying the settings", [](Tool& tool) { tool.apply(); });
}

// Silences the editor's widgets before the editor is torn down, so that a focus change while
// its children are deleted reaches neither the half-destroyed editor nor the tool.
void silenceForDestruction(QWidget* editor);

} // namespace EditorLifeCycle
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
