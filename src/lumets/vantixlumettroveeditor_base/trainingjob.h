#pragma once

#include "toolcall.h"

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/trainabletool.h>

#include <vantixdataprocessingcore/threading.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QHideEvent;

namespace Plugin {
namespace VantixLumetTroveCompanion {
class BackgroundExecutor;

// The outcome of one training run as the editor receives it.
struct TrainingOutcome
{
    // The run's number (1, 2, ... per TrainingJob).
    quint64 run = 0;
    // The result as the training returned it; never null.
    std::shared_ptr<BackgroundExecutorResult> result;
    // cancel() was called while the run was alive.
    bool cancelled = false;
    // A newer run was started after this one.
    bool superseded = false;
    // discard() was called while the run was alive (the editor was hidden or reverted).
    bool discarded = false;

    // Neither cancelled, superseded nor discarded: the editor shows it and the tool keeps it.
    bool isTaken() const { return !cancelled && !superseded && !discarded; }
    // error() is none of 1, 2 and 3.
    bool isSuccess() const;
    // What the editor hands to the tool's handleTrainingResult: the result itself, except that a
    // success of a run that is not taken becomes a cancelled result (error 3), so that the tool never
    // keeps a model the user cancelled, a newer run replaced, or a dialog left without OK.
    std::shared_ptr<BackgroundExecutorResult> toolResult() const;
};

// The trainings an editor runs through BackgroundExecutor, for every teach-based editor: one run at a
// time (Teach, then cancel) or several in flight (a training per change, the newest one counts).
//
// - start<Tool>() makes the executor for the editor's tool while holding the tool node's lock (the
//   executor takes the TrainData then) and starts it. The editor is the executor's parent: it is
//   disabled, with the spinner, until the run's result has arrived. A run that cannot start (no tool,
//   trainData() throws) is logged as "<ClassName> %p: Could not start training" and returns 0; once
//   the editor's dialog has ended (ToolGate) nothing starts and nothing is logged.
// - finished(outcome) is emitted on the GUI thread for every run that delivers a result, while the
//   editor is still disabled. Show the state from outcome.result when outcome.isTaken(), and hand
//   outcome.toolResult() to the tool.
// - cancel() interrupts every live run; discard() does that too and marks the runs discarded, for a
//   dialog left without OK. handleEditorHide() discards on a hide by the program (dialog closed,
//   Escape, removed by the host) and returns true, so the editor reverts the tool; a window
//   minimised by the user is not a reason to cancel and returns false.
// - While a run is alive, Escape pressed on the editor's window (which stays enabled while the editor
//   is not) cancels the trainings and is consumed, so the dialog stays open.
// Destroying the job (with its editor) cancels every run; the executors, children of the editor, stop
// their threads when the editor deletes them.
class TrainingJob : public QObject
{
    Q_OBJECT

public:
    // className and logCategory: the editor's log record, e.g. "ColorClassifierEditor" and
    // "vantix.dataprocessing.lumet.ColorClassifierEditor".
    TrainingJob(Vantix::DataProcessingGui::Core::EditorWidgetBase* editor, const char* className,
                const char* logCategory);
    ~TrainingJob() override;

    // Starts a training of the editor's tool as class Tool (a NodeBase and a TrainableTool). Returns
    // the run's number, or 0 when nothing was started (logged).
    template <class Tool>
    quint64 start();
    // Starts a training of `tool`, holding `nodeLock` while the executor takes the training data.
    quint64 start(Plugin::VantixLumetTrove::TrainableTool* tool,
                  std::shared_ptr<Vantix::DataProcessing::Threading::RecursiveMutex> nodeLock);

    // A run is alive: started and its result not yet delivered.
    bool isRunning() const;
    int runningCount() const;
    // The number of the newest run started; 0 before the first.
    quint64 latestRun() const;

    // Executor settings for the runs started afterwards (defaults: spinner on, no wait cursor).
    void setUseSpinner(bool useSpinner);
    void setUseWaitCursor(bool useWaitCursor);

    // Marks every live run discarded and cancels it.
    void discard();
    // Call from the editor's hideEvent: true (after discard()) for a hide by the program.
    bool handleEditorHide(const QHideEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Interrupts every live run; their results arrive, normally as error 3, with cancelled set.
    void cancel();

signals:
    void started(quint64 run);
    void finished(const Plugin::VantixLumetTroveCompanion::TrainingOutcome& outcome);
    // A run became alive (true) or the last live run ended (false).
    void runningChanged(bool running);

private:
    struct Run
    {
        quint64 number = 0;
        QPointer<BackgroundExecutor> executor;
        bool cancelled = false;
        bool discarded = false;
        bool delivered = false;
    };

    // The executor of a run, made with the tool node's lock held (it takes the training data); null
    // when the tool refuses.
    BackgroundExecutor* makeExecutor(Plugin::VantixLumetTrove::TrainableTool* tool);
    // Starts the run of executor; a null one is logged as a run that could not start.
    quint64 launch(BackgroundExecutor* executor);
    void logStartFailure();
    void deliver(quint64 number, const std::shared_ptr<BackgroundExecutorResult>& result);
    void prune();
    void updateEscapeFilter();

    Vantix::DataProcessingGui::Core::EditorWidgetBase* m_editor;
    QByteArray m_className;
    QByteArray m_logCategory;
    std::vector<Run> m_runs;
    quint64 m_latestRun = 0;
    bool m_useSpinner = true;
    bool m_useWaitCursor = false;
    bool m_wasRunning = false;
    QPointer<QWidget> m_filteredWindow;
};

template <class Tool>
quint64 TrainingJob::start()
{
    // Once the editor's dialog has ended nothing starts, and there is no failure to tell.
    if (!m_editor || !ToolGate::isOpen(*m_editor))
        return 0;
    BackgroundExecutor* executor = nullptr;
    ToolCall::withTool<Tool>(*m_editor, [this, &executor](Tool& tool) {
        executor = makeExecutor(static_cast<Plugin::VantixLumetTrove::TrainableTool*>(&tool));
    });
    return launch(executor);
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
