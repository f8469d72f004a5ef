#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/datacodesettings.h>

#include <functional>

class QEvent;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// The tool calls of both data-code editor bases, on the tool converted to DataCodeBase under its
// node lock. Failures are logged in the editor's category and reported with the editor's title.
namespace DataCodeToolCall {
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

// settings = the tool's record; without a tool settings keeps what it holds.
void readSettings(const EditorWidgetBase& editor, Plugin::VantixLumetTrove::DataCodeSettings& settings);
void writeSettings(EditorWidgetBase& editor, const Plugin::VantixLumetTrove::DataCodeSettings& settings);
// Commits in the tool; false when the tool failed.
bool apply(EditorWidgetBase& editor);
void commit(const EditorWidgetBase& editor);
void refreshOnShow(EditorWidgetBase& editor, const QEvent* event, const std::function<void()>& refresh);
void revertOnHide(EditorWidgetBase& editor, const QEvent* event);

} // namespace DataCodeToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
