/*
 * Runs the data-code editors' tool calls by instantiating the ToolCall templates for DataCodeBase,
 * so the editors need only plain functions. The guarded calls take title and log category from the
 * editor each time. Reading and committing let a tool's exception through to the caller, whereas
 * writing, applying, showing and hiding turn it into a report.
 */
#include "datacodetoolcall.h"

#include "codereaderwidgets.h"
#include "editortoolcall.h"

#include <vantixlumettrove/datacodebase.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace DataCodeToolCall {
using Plugin::VantixLumetTrove::DataCodeBase;
using Plugin::VantixLumetTrove::DataCodeSettings;

void readSettings(const EditorWidgetBase& editor, DataCodeSettings& settings)
{
    ToolCall::withTool<DataCodeBase>(editor, [&settings](DataCodeBase& tool) { settings = tool.settings(); });
}

void writeSettings(EditorWidgetBase& editor, const DataCodeSettings& settings)
{
    // The result is dropped, so a caller is not told of a failed write; only the log and the
    // warning box show it.
    ToolCall::guardedCall<DataCodeBase>(editor, editor.getWindowTitle(),
                                        CodeReaderWidgets::logCategoryOf(&editor).constData(), "changing the settings",
                                        [&settings](DataCodeBase& tool) { tool.setSettings(settings); });
}

bool apply(EditorWidgetBase& editor)
{
    // Also true when no DataCodeBase is attached, since nothing failed.
    return ToolCall::applyOnOk<DataCodeBase>(editor, editor.getWindowTitle(),
                                             CodeReaderWidgets::logCategoryOf(&editor).constData());
}

void commit(const EditorWidgetBase& editor)
{
    ToolCall::commit<DataCodeBase>(editor);
}

void refreshOnShow(EditorWidgetBase& editor, const QEvent* event, const std::function<void()>& refresh)
{
    ToolCall::refreshOnShow(editor, event, editor.getWindowTitle(), CodeReaderWidgets::logCategoryOf(&editor).constData(),
                            refresh);
}

void revertOnHide(EditorWidgetBase& editor, const QEvent* event)
{
    ToolCall::revertOnHide<DataCodeBase>(editor, event, editor.getWindowTitle(),
                                         CodeReaderWidgets::logCategoryOf(&editor).constData());
}

} // namespace DataCodeToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
