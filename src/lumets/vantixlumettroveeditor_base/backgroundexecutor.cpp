#include "backgroundexecutor.h"

#include <QApplication>
#include <QCursor>
#include <QMovie>
#include <QResizeEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <exception>

static void initStyleBundle()
{
    Q_INIT_RESOURCE(vantix);
}

namespace Plugin {
namespace VantixLumetTroveCompanion {
using Plugin::VantixLumetTrove::Interruptor;
using Plugin::VantixLumetTrove::TrainData;
using Plugin::VantixLumetTrove::TrainableTool;

namespace {
// The longest the disabled parent waits to be painted when its training is slow to start on its
// thread (or never says it has started).
constexpr std::chrono::milliseconds kLatestGreyOut(100);

SharedPtr<BackgroundExecutorResult> failedWithoutMessage()
{
    return std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::FailedWithoutMessage);
}
} // namespace

BackgroundExecutorWorker::BackgroundExecutorWorker(std::shared_ptr<TrainData> trainData)
    : m_trainData(std::move(trainData))
{ }

BackgroundExecutorWorker::~BackgroundExecutorWorker() = default;

void BackgroundExecutorWorker::doWork()
{
    try
    {
        const Interruptor interruptor = Interruptor::fromCurrentThread();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_interruptor = interruptor;
            m_hasInterruptor = true;
            if (m_interruptionRequested)
                m_interruptor.interrupt();
        }
        emit interruptorAvailable(interruptor);
    }
    catch (...)
    {
        // The run goes on without an interruptor.
    }

    // Nothing may leave the worker thread: a throwing, empty or missing training is a failure
    // without message, delivered like any other result.
    SharedPtr<BackgroundExecutorResult> result;
    try
    {
        if (m_trainData)
        {
            const TrainData::TrainingFunction function = m_trainData->trainingFunction();
            result = function(*m_trainData);
        }
    }
    catch (...)
    {
        result.reset();
    }
    if (!result)
        result = failedWithoutMessage();
    emit resultReady(result);
}

void BackgroundExecutorWorker::requestInterruption()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_interruptionRequested = true;
    if (m_hasInterruptor)
        m_interruptor.interrupt();
}

void BackgroundExecutor::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<Interruptor>("Plugin::VantixLumetTrove::Interruptor");
        qRegisterMetaType<SharedPtr<BackgroundExecutorResult>>(
            "Vantix::DataProcessing::Utils::SharedPtr<BackgroundExecutorResult>");
        // The names under which moc spells the signal arguments.
        qRegisterMetaType<Interruptor>("Interruptor");
        qRegisterMetaType<SharedPtr<BackgroundExecutorResult>>("SharedPtr<BackgroundExecutorResult>");
        return true;
    }();
    Q_UNUSED(registered)
}

BackgroundExecutor::BackgroundExecutor(TrainableTool* tool, QObject* parent)
    : QObject(parent)
    , m_tool(tool)
{
    registerMetaTypes();

    // First, so that a tool that throws here leaves nothing behind.
    std::shared_ptr<TrainData> trainData;
    if (m_tool)
        trainData = m_tool->trainData();
    m_timer = new QTimer(this);
    m_thread = new QThread;
    m_worker = new BackgroundExecutorWorker(std::move(trainData));
    m_worker->moveToThread(m_thread);

    connect(m_thread, &QThread::finished, this, [this]() { m_interruptor = Interruptor(); });
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &BackgroundExecutor::operate, this, &BackgroundExecutor::changeGui);
    connect(this, &BackgroundExecutor::operate, m_worker, &BackgroundExecutorWorker::doWork);
    connect(m_worker, &BackgroundExecutorWorker::resultReady, this, &BackgroundExecutor::forwardResults);
    connect(m_worker, &BackgroundExecutorWorker::interruptorAvailable, this, &BackgroundExecutor::receiveInterruptor);

    m_thread->start(QThread::InheritPriority);
}

BackgroundExecutor::~BackgroundExecutor()
{
    // Stop a training in progress before waiting for it. Nothing of the run reaches this executor
    // any more: cut off here, while the worker surely lives (it goes once its thread finishes,
    // which may be any moment after quit()).
    m_worker->requestInterruption();
    disconnect(m_worker, nullptr, this, nullptr);
    disconnect(m_thread, nullptr, this, nullptr);
    disconnect(this, nullptr, m_worker, nullptr);
    m_thread->quit();
    if (m_thread->wait(static_cast<unsigned long>(m_shutdownTimeout.count())))
    {
        delete m_thread;
    }
    else
    {
        // The training ignores the interruption: the thread's own finishing frees the worker
        // (connected in the constructor) and then the thread; it is never destroyed while it runs.
        qWarning("BackgroundExecutor: training did not stop in time; its thread is left to finish on its own");
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        if (m_thread->isFinished())
            m_thread->deleteLater();
    }
    if (m_waitCursorActive)
        QApplication::restoreOverrideCursor();
    if (m_spinner)
        delete m_spinner.data();
    releasePaints();
}

bool BackgroundExecutor::useWaitCursor() const
{
    return m_useWaitCursor;
}

bool BackgroundExecutor::useSpinner() const
{
    return m_useSpinner;
}

std::chrono::milliseconds BackgroundExecutor::shutdownTimeout() const
{
    return m_shutdownTimeout;
}

void BackgroundExecutor::setShutdownTimeout(std::chrono::milliseconds timeout)
{
    m_shutdownTimeout = timeout;
}

std::chrono::milliseconds BackgroundExecutor::greyOutDelay() const
{
    return m_greyOutDelay;
}

void BackgroundExecutor::setGreyOutDelay(std::chrono::milliseconds delay)
{
    m_greyOutDelay = delay;
}

void BackgroundExecutor::setUseWaitCursor(bool useWaitCursor)
{
    m_useWaitCursor = useWaitCursor;
}

void BackgroundExecutor::setUseSpinner(bool useSpinner)
{
    m_useSpinner = useSpinner;
}

void BackgroundExecutor::cancel()
{
    // Through the worker, so that a cancel made before the interruptor has reached this thread is
    // kept and delivered when the run announces it.
    m_worker->requestInterruption();
}

void BackgroundExecutor::receiveInterruptor(const Interruptor& interruptor)
{
    m_interruptor = interruptor;
    // The worker announces its interruptor as the training starts: the grey-out delay counts from
    // here, so that neither the thread's start nor the disabling itself uses it up.
    if (m_heldWindow)
        m_greyOutTimer->start(m_greyOutDelay);
}

void BackgroundExecutor::changeGui()
{
    QPointer<QWidget> widget = qobject_cast<QWidget*>(parent());
    const bool waitCursor = m_useWaitCursor;
    const bool spinner = m_useSpinner;
    if (widget)
    {
        holdPaints(widget);
        widget->setEnabled(false);
        if (waitCursor)
        {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_waitCursorActive = true;
        }
        if (spinner)
            showTimedSpinner(std::chrono::milliseconds(1));
    }
    // Also without a widget parent, so that the executor frees itself after the result.
    connect(m_worker, &BackgroundExecutorWorker::resultReady, this,
            [this, widget, waitCursor, spinner]() { restoreGui(widget, waitCursor, spinner); });
}

void BackgroundExecutor::restoreGui(QPointer<QWidget> widget, bool waitCursor, bool spinner)
{
    if (widget)
    {
        if (spinner)
            hideSpinner();
        widget->setEnabled(true);
        releasePaints();
    }
    if (waitCursor && m_waitCursorActive)
    {
        QApplication::restoreOverrideCursor();
        m_waitCursorActive = false;
    }
    m_guiRestored = true;
    deleteIfSlotsWereCalled();
}

void BackgroundExecutor::holdPaints(QWidget* widget)
{
    // The window's paint requests are taken in and made again at the release, so that what changed
    // meanwhile is painted once. Held for the delay at most: the release always comes.
    m_heldWindow = widget->window();
    m_heldWindow->installEventFilter(this);
    m_greyOutTimer = new QTimer(this);
    m_greyOutTimer->setSingleShot(true);
    connect(m_greyOutTimer, &QTimer::timeout, this, &BackgroundExecutor::releasePaints);
    m_greyOutTimer->start(std::max(m_greyOutDelay, kLatestGreyOut));
}

void BackgroundExecutor::releasePaints()
{
    QWidget* window = m_heldWindow;
    m_heldWindow = nullptr;
    if (m_greyOutTimer)
        m_greyOutTimer->stop();
    if (window && m_paintRequested)
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    m_paintRequested = false;
}

void BackgroundExecutor::forwardResults(SharedPtr<BackgroundExecutorResult> ptrResult)
{
    // A handler may delete the editor, and this executor with it.
    const QPointer<BackgroundExecutor> self(this);
    emit handleResults(ptrResult);
    if (!self)
        return;
    m_resultsForwarded = true;
    deleteIfSlotsWereCalled();
}

void BackgroundExecutor::deleteIfSlotsWereCalled()
{
    if (m_guiRestored && m_resultsForwarded)
        deleteLater();
}

void BackgroundExecutor::showTimedSpinner(std::chrono::milliseconds timeout)
{
    connect(m_timer, &QTimer::timeout, this, &BackgroundExecutor::showSpinner, Qt::UniqueConnection);
    m_timer->setSingleShot(true);
    m_timer->start(timeout);
}

void BackgroundExecutor::showSpinner()
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget || m_spinner)
        return;
    initStyleBundle();
    auto* label = new QLabel(widget);
    auto* movie = new QMovie(QStringLiteral(":/resource/spinner.gif"), QByteArray(), this);
    label->setMovie(movie);
    movie->start();
    label->setMinimumSize(100, 100);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    label->resize(label->minimumSizeHint().expandedTo(QSize(100, 100)));
    label->move((widget->width() - label->width()) / 2, (widget->height() - label->height()) / 2);
    widget->installEventFilter(this);
    label->show();
    m_spinner = label;
}

void BackgroundExecutor::hideSpinner()
{
    m_timer->stop();
    if (m_spinner)
        m_spinner->deleteLater();
}

bool BackgroundExecutor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == m_heldWindow)
    {
        m_paintRequested = true;
        return true;
    }
    if (event->type() == QEvent::Resize && watched == parent() && m_spinner)
    {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        m_spinner->move((size.width() - m_spinner->width()) / 2, (size.height() - m_spinner->height()) / 2);
    }
    return QObject::eventFilter(watched, event);
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
