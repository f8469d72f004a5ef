/*
 * Runs an editor's trainings in BackgroundExecutor objects and keeps a record of a run until its
 * result is in. launch() numbers, records, connects and starts a run; deliver() turns the record's
 * flags into an outcome, emits finished() and then has prune() drop the record. cancel() and
 * discard() only set flags and ask the executors to stop, so a stopped run still reports through
 * deliver(). Start and end both pass through updateEscapeFilter(), which keeps the Escape filter
 * and runningChanged() in step with the records.
 */
#include "trainingjob.h"

#include "backgroundexecutor.h"

#include <vantixdataprocessingcore/logging.h>

#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>

#include <algorithm>

namespace Plugin {
namespace VantixLumetTroveCompanion {
using Plugin::VantixLumetTrove::TrainableTool;

bool TrainingOutcome::isSuccess() const
{
    if (!result)
        return false;
    // Tested by exclusion: a code other than these three counts as success.
    const int error = result->error();
    return error != BackgroundExecutorResult::FailedWithMessage
        && error != BackgroundExecutorResult::FailedWithoutMessage && error != BackgroundExecutorResult::Cancelled;
}

std::shared_ptr<BackgroundExecutorResult> TrainingOutcome::toolResult() const
{
    // A failure passes unchanged even when the run is not taken. If run 1 succeeds after run 2 was
    // started, it is superseded and the tool gets Cancelled instead.
    if (isTaken() || !isSuccess())
        return result;
    return std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::Cancelled);
}

TrainingJob::TrainingJob(Vantix::DataProcessingGui::Core::EditorWidgetBase* editor, const char* className,
                         const char* logCategory)
    : QObject(editor)
    , m_editor(editor)
    , m_className(className)
    , m_logCategory(logCategory)
{
    BackgroundExecutor::registerMetaTypes();
}

TrainingJob::~TrainingJob()
{
    // The executors outlive the job as children of the editor: stop their trainings now, and let
    // nothing they deliver reach a half-destroyed editor.
    for (Run& run : m_runs)
    {
        if (run.executor)
        {
            // Disconnected before cancel(), so that a result sent from inside that call finds no
            // receiver; this also drops the destroyed() connection, whose prune() would change
            // m_runs during the loop.
            disconnect(run.executor, nullptr, this, nullptr);
            run.executor->cancel();
        }
    }
    if (m_filteredWindow)
        m_filteredWindow->removeEventFilter(this);
}

void TrainingJob::logStartFailure()
{
    namespace Log = Vantix::DataProcessing::Utils;
    const int category = Log::getCatId(m_logCategory.constData());
    // The class name becomes part of the format, so it must hold no percent sign.
    const QByteArray format = m_className + " %p: Could not start training";
    // The format is the class name and a fixed text with one %p, given the editor's address.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    Log::createLogEntry(Log::Severity_Error, category, format.constData(), static_cast<void*>(m_editor));
#pragma GCC diagnostic pop
}

quint64 TrainingJob::start(TrainableTool* tool,
                           std::shared_ptr<Vantix::DataProcessing::Threading::RecursiveMutex> nodeLock)
{
    BackgroundExecutor* executor = nullptr;
    if (tool)
    {
        // The guard ends with this block, so launch() and the handlers of started() run after it
        // is gone.
        Vantix::DataProcessingGui::Core::Detail::NodeLockGuard guard(std::move(nodeLock));
        executor = makeExecutor(tool);
    }
    return launch(executor);
}

BackgroundExecutor* TrainingJob::makeExecutor(TrainableTool* tool)
{
    try
    {
        return new BackgroundExecutor(tool, m_editor);
    }
    catch (...)
    {
        return nullptr;
    }
}

quint64 TrainingJob::launch(BackgroundExecutor* executor)
{
    if (!executor)
    {
        logStartFailure();
        return 0;
    }
    executor->setUseSpinner(m_useSpinner);
    executor->setUseWaitCursor(m_useWaitCursor);

    Run run;
    // Counted only once an executor exists, so a failed start neither uses up a number nor
    // supersedes an earlier run: after run 3 and a failed start, latestRun() is still 3.
    run.number = ++m_latestRun;
    run.executor = executor;
    m_runs.push_back(run);

    // The lambda takes the number, not the record, because m_runs may move or erase its records
    // before the result comes.
    const quint64 number = run.number;
    connect(executor, &BackgroundExecutor::handleResults, this,
            [this, number](SharedPtr<BackgroundExecutorResult> result) { deliver(number, result); });
    // An executor that dies without a result (its editor deleted) no longer counts as running.
    connect(executor, &QObject::destroyed, this, [this] { prune(); });

    updateEscapeFilter();
    emit started(number);
    emit executor->operate();
    return number;
}

bool TrainingJob::isRunning() const
{
    return runningCount() > 0;
}

int TrainingJob::runningCount() const
{
    // A delivered run stays listed until prune(), and a deleted executor leaves a null QPointer;
    // neither counts. A handler of finished() for the sole run therefore already sees 0.
    return int(
        std::count_if(m_runs.begin(), m_runs.end(), [](const Run& run) { return run.executor && !run.delivered; }));
}

quint64 TrainingJob::latestRun() const
{
    return m_latestRun;
}

void TrainingJob::setUseSpinner(bool useSpinner)
{
    m_useSpinner = useSpinner;
}

void TrainingJob::setUseWaitCursor(bool useWaitCursor)
{
    m_useWaitCursor = useWaitCursor;
}

void TrainingJob::cancel()
{
    for (Run& run : m_runs)
    {
        if (!run.executor || run.delivered)
            continue;
        // Set before the executor is told, so a training that still finishes successfully counts
        // as cancelled.
        run.cancelled = true;
        run.executor->cancel();
    }
}

void TrainingJob::discard()
{
    // Marked in a pass of its own, so that no result brought about by cancel() lacks the discarded
    // flag.
    for (Run& run : m_runs)
    {
        if (run.executor && !run.delivered)
            run.discarded = true;
    }
    cancel();
}

bool TrainingJob::handleEditorHide(const QHideEvent* event)
{
    // Qt calls events from the window system spontaneous. A null event is treated as a hide by the
    // program.
    if (event && event->spontaneous())
        return false;
    discard();
    return true;
}

void TrainingJob::deliver(quint64 number, const std::shared_ptr<BackgroundExecutorResult>& result)
{
    const auto found =
        std::find_if(m_runs.begin(), m_runs.end(), [number](const Run& run) { return run.number == number; });
    if (found == m_runs.end() || found->delivered)
        return;
    found->delivered = true;

    TrainingOutcome outcome;
    outcome.run = number;
    outcome.result =
        result ? result : std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::FailedWithoutMessage);
    // Copied before finished() is emitted: a handler may start another run, and that push_back can
    // move the records, leaving found invalid.
    outcome.cancelled = found->cancelled;
    outcome.discarded = found->discarded;
    outcome.superseded = number != m_latestRun;

    // A handler may delete the editor and this job with it; after that no member may be touched.
    QPointer<TrainingJob> self(this);
    emit finished(outcome);
    if (!self)
        return;
    prune();
    // The delivering executor enables the editor as soon as this returns; while other runs are
    // alive it stays disabled (queued now, so it runs before the editor repaints).
    if (isRunning())
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Asked again when the queued call runs: the last run may have ended meanwhile,
                // and the editor would then stay disabled.
                if (isRunning() && m_editor)
                    m_editor->setEnabled(false);
            },
            Qt::QueuedConnection);
    }
}

void TrainingJob::prune()
{
    // When destroyed() leads here, Qt has already cleared the QPointer, so that executor's record
    // goes too.
    m_runs.erase(
        std::remove_if(m_runs.begin(), m_runs.end(), [](const Run& run) { return !run.executor || run.delivered; }),
        m_runs.end());
    updateEscapeFilter();
}

void TrainingJob::updateEscapeFilter()
{
    const bool running = isRunning();
    QWidget* window = running && m_editor ? m_editor->window() : nullptr;
    if (window != m_filteredWindow)
    {
        if (m_filteredWindow)
            m_filteredWindow->removeEventFilter(this);
        m_filteredWindow = window;
        if (window)
            window->installEventFilter(this);
    }
    if (running != m_wasRunning)
    {
        // Stored before the emit, so a handler that starts a run re-enters with the right state.
        // With two runs alive, the end of the first emits nothing, the end of the second emits
        // false.
        m_wasRunning = running;
        emit runningChanged(running);
    }
}

bool TrainingJob::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_filteredWindow && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isRunning())
    {
        cancel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
