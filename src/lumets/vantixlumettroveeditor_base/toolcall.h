#pragma once

#include "toolgate.h"

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/backgroundexecutorresult.h>

#include <QString>

#include <exception>
#include <memory>
#include <utility>

class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// A call into the editor's tool under the tool node's lock, and the report of a call that failed.
namespace ToolCall {
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

namespace Detail {
template <typename Tool, typename F>
bool withAttachedObject(const EditorWidgetBase& editor, F&& f)
{
    if (!editor.hasObject())
        return false;
    std::shared_ptr<Tool> tool = Vantix::DataProcessing::Utils::type_cast<Tool>(editor.getObject());
    if (!tool)
        return false;
    Vantix::DataProcessingGui::Core::Detail::NodeLockGuard guard(tool->getLock());
    std::forward<F>(f)(*tool);
    return true;
}
} // namespace Detail

// The one way an editor calls its tool. Calls f(tool) once with the node lock of the editor's tool
// held, for a group of calls that belong together. Returns false without calling f when no object of
// class Tool is attached, or when the editor's dialog has ended and it has not been shown again
// (ToolGate). The lock is released before an exception from f passes on.
template <typename Tool, typename F>
bool withTool(const EditorWidgetBase& editor, F&& f)
{
    return ToolGate::isOpen(editor) && Detail::withAttachedObject<Tool>(editor, std::forward<F>(f));
}

// As withTool, for a caller that counts a missing tool as a failure: throws the framework's
// RuntimeException "callPluginRet failed. Object is not attached!" when no object of class Tool is
// attached. An editor whose dialog has ended calls nothing and throws nothing: false.
template <typename Tool, typename F>
bool withAttachedTool(const EditorWidgetBase& editor, F&& f)
{
    if (!ToolGate::isOpen(editor))
        return false;
    // Reported as callPluginRet reports it: file "editorwidgetbase", line 214, not this file's.
    if (!Detail::withAttachedObject<Tool>(editor, std::forward<F>(f)))
        throw GenICam::RuntimeException(
            Vantix::DataProcessingGui::Core::EditorWidgetBaseImpl::MessageCallPluginRetNotAttached,
            Vantix::DataProcessingGui::Core::EditorWidgetBaseImpl::File,
            Vantix::DataProcessingGui::Core::EditorWidgetBaseImpl::LineCallPluginRetNotAttached);
    return true;
}

// How an editor tells of a failed tool call besides its log: in its warning box, or not at all (the
// call is skipped).
enum class Notice
{
    WarningBox,
    LogOnly,
};

// The form of the log line of a failed call.
enum class LogLine
{
    // "<Class> %p: Exception caught while <action>. Message: <reason>", severity 4.
    ExceptionCaught,
    // "<Class> %p: <action>. Message: <reason>", severity 3, the action worded as a sentence of its own
    // ("Could not apply the settings in tool").
    Sentence,
};

// How an editor reports its failed tool calls. <Class> is the last part of the log category.
struct FailureReport
{
    // The title of the warning box.
    QString title;
    const char* logCategory = nullptr;
    Notice notice = Notice::WarningBox;
    LogLine logLine = LogLine::ExceptionCaught;
};

// Logs a failed tool call of the editor, which is not null (message: the exception's, null for an
// unknown one) and, with a warning box, shows the box once the event loop runs again (never from
// inside the failing handler).
void reportFailure(QWidget* editor, const FailureReport& report, const char* action, const char* message);

// Runs f and turns every exception into a report; used by the editors' slots and event handlers,
// which must not let an exception escape into Qt. Returns true when f returned normally.
template <typename F>
bool guarded(QWidget* editor, const FailureReport& report, const char* action, F&& f) noexcept
{
    try
    {
        std::forward<F>(f)();
        return true;
    }
    catch (const std::exception& e)
    {
        reportFailure(editor, report, action, e.what());
    }
    catch (...)
    {
        reportFailure(editor, report, action, nullptr);
    }
    return false;
}

// One tool call as a handler makes it: f(tool) under the node lock, a failure reported instead of
// thrown. Returns false when the call failed; true also when no object of class Tool is attached.
template <typename Tool, typename F>
bool guardedCall(EditorWidgetBase& editor, const FailureReport& report, const char* action, F&& f) noexcept
{
    return guarded(&editor, report, action, [&] { withTool<Tool>(editor, std::forward<F>(f)); });
}

// How a training the editor started ended, handed to the tool's handleTrainingResult. The one call that
// passes the closed gate: an editor that tells its tool of a run ending after the dialog did still can
// (such a run carries no model, TrainingOutcome::toolResult). Failures as guardedCall.
template <typename Tool>
bool handOverTrainingResult(EditorWidgetBase& editor, const FailureReport& report,
                            const std::shared_ptr<BackgroundExecutorResult>& result) noexcept
{
    return guarded(&editor, report, "handing over the training result", [&] {
        Detail::withAttachedObject<Tool>(editor, [&result](Tool& tool) { tool.handleTrainingResult(result); });
    });
}
} // namespace ToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
