/*
 * Runs scripted trainings through a BackgroundExecutor and checks what the editor's thread sees of
 * them: result, disabled editor, cursor, spinner and clean-up. A test gives a fake tool a training
 * function, creates the executor with the tool and a parent, connects handleResults and then emits
 * operate. The result arrives through the event loop, so tests poll with the QTRY macros, and the
 * executor deletes itself afterwards, which is why many tests hold it in a QPointer. Semaphores
 * and atomics carry signals between the training thread and the test. A shared flag tells when the
 * training data is gone, even if the executor went first.
 */
#include <vantixlumettroveeditor_base/backgroundexecutor.h>

#include "overridecursors.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSemaphore>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using Plugin::VantixLumetTrove::Interruptor;
using Plugin::VantixLumetTrove::TrainData;
using Plugin::VantixLumetTrove::TrainableTool;
using Plugin::VantixLumetTroveCompanion::BackgroundExecutor;
using Result = std::shared_ptr<BackgroundExecutorResult>;

namespace {
// Training data that reports its own end, so that tests see when the worker has let it go.
class ObservedTrainData : public TrainData
{
public:
    ObservedTrainData(TrainingFunction function, std::shared_ptr<std::atomic<bool>> destroyed)
        : TrainData(std::move(function))
        , m_destroyed(std::move(destroyed))
    { }
    // The last reference may be dropped on the worker's thread while the test polls, hence the
    // atomic.
    ~ObservedTrainData() override { m_destroyed->store(true); }

private:
    // Shared with the tool, so the flag stays valid whichever of the two is destroyed first.
    std::shared_ptr<std::atomic<bool>> m_destroyed;
};

// Hands out new training data on each request, built around the same function. The data objects
// share one flag, which is never reset, so it says only that at least one of them has been
// destroyed.
class FakeTool : public TrainableTool
{
public:
    explicit FakeTool(TrainData::TrainingFunction function)
        : m_function(std::move(function))
    { }
    std::shared_ptr<TrainData> trainData() override
    {
        return std::make_shared<ObservedTrainData>(m_function, m_trainDataDestroyed);
    }
    // Left empty because the tests watch the executor's handleResults signal instead.
    void handleTrainingResult(Result) override { }

    std::shared_ptr<std::atomic<bool>> m_trainDataDestroyed = std::make_shared<std::atomic<bool>>(false);

private:
    TrainData::TrainingFunction m_function;
};

Result resultOf(int error, const char* message = "")
{
    return std::make_shared<BackgroundExecutorResult>(error, message);
}

// Trains until interrupted (error 3) or for at most `limit`.
TrainData::TrainingFunction untilInterrupted(QSemaphore* started = nullptr,
                                             std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    // The optional semaphore tells the test that the training is really running, so that a cancel
    // or delete can be aimed at that moment.
    return [started, limit](TrainData&) {
        if (started)
            started->release();
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            // The interruption is asked for by thread, so this works only when called on the
            // thread that does the training. With the 2 ms sleep below it is noticed almost at
            // once.
            if (Interruptor::isCurrentThreadInterrupted())
                return resultOf(BackgroundExecutorResult::Cancelled, "Training interrupted.");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Running into the limit counts as success, not as cancelled. A lost interruption
        // therefore gives a wrong error code instead of a test that hangs.
        return resultOf(BackgroundExecutorResult::Success);
    };
}
} // namespace

class tst_BackgroundExecutor : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and data row, so a wait cursor left behind is
    // blamed on the test that caused it.
    void cleanup() { QCOMPARE(restoreOverrideCursors(), 0); }
    void deliversTheResult_data();
    void deliversTheResult();
    void disablesTheEditorDuringTheRun_data();
    void disablesTheEditorDuringTheRun();
    void cancelBeforeTheStartIsKept();
    void cancelDuringTheRun();
    void editorDeletedDuringTraining();
    void handlerDeletesTheEditor();
    void trainingIgnoringTheInterruptionDoesNotBlockForever();
    void withoutWidgetParentStillFreesItself();
    void spinnerStaysCentred();
    void noSpinnerWhenNotWanted();
    void greyedOutOnlyAfterTheDelay_data();
    void greyedOutOnlyAfterTheDelay();
    void throwingTrainDataLeavesNothing();
    void manyExecutorsGivingUp();
};

// The kind selects the training function in the test below. Whatever goes wrong without a proper
// result, be it an exception, an empty result or a missing function, has to arrive as error 2 with
// no message.
void tst_BackgroundExecutor::deliversTheResult_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("success") << 0 << 0 << QString();
    QTest::newRow("failed with message") << 1 << 1 << "Not enough contrast.";
    QTest::newRow("failed without message") << 2 << 2 << QString();
    // The text of the exception, "model too large", must not turn up as the user message.
    QTest::newRow("training throws") << 3 << 2 << QString();
    QTest::newRow("training throws something odd") << 4 << 2 << QString();
    QTest::newRow("training gives no result") << 5 << 2 << QString();
    QTest::newRow("no training function") << 6 << 2 << QString();
}

void tst_BackgroundExecutor::deliversTheResult()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, message);
    TrainData::TrainingFunction function;
    switch (kind)
    {
    case 0:
        function = [](TrainData&) { return resultOf(0); };
        break;
    case 1:
        function = [](TrainData&) { return resultOf(1, "Not enough contrast."); };
        break;
    case 2:
        function = [](TrainData&) { return resultOf(2); };
        break;
    case 3:
        function = [](TrainData&) -> Result { throw std::runtime_error("model too large"); };
        break;
    case 4:
        // An int is not a std::exception, so this passes only if the worker catches everything.
        function = [](TrainData&) -> Result { throw 42; };
        break;
    case 5:
        function = [](TrainData&) { return Result(); };
        break;
    default:
        // Kind 6 leaves the std::function empty, and calling that would throw
        // std::bad_function_call.
        break;
    }
    FakeTool tool(function);
    QWidget editor;
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, &editor);
    QList<Result> results;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result result) { results << result; });
    emit executor->operate();
    QTRY_COMPARE(results.size(), 1);
    // Even when the training returned a null pointer, the handler must get a real result object,
    // since handlers read error() from it.
    QVERIFY(results.first());
    QCOMPARE(results.first()->error(), error);
    QCOMPARE(QString(results.first()->userMessage().c_str()), message);
    QTRY_VERIFY(executor.isNull());
    // The worker releases the data on its own schedule, possibly after the executor is gone, so
    // this is polled as well.
    QTRY_VERIFY(tool.m_trainDataDestroyed->load());
    QVERIFY(editor.isEnabled());
}

void tst_BackgroundExecutor::disablesTheEditorDuringTheRun_data()
{
    QTest::addColumn<bool>("waitCursor");
    QTest::newRow("with wait cursor") << true;
    QTest::newRow("without wait cursor") << false;
}

void tst_BackgroundExecutor::disablesTheEditorDuringTheRun()
{
    QFETCH(bool, waitCursor);
    FakeTool tool([](TrainData&) { return resultOf(0); });
    QWidget editor;
    auto* executor = new BackgroundExecutor(&tool, &editor);
    executor->setUseWaitCursor(waitCursor);
    // Without the spinner, only the disabled state and the cursor are under test.
    executor->setUseSpinner(false);
    bool disabledInHandler = false;
    bool cursorInHandler = false;
    // The handler notes the state at the moment of delivery: the editor is still disabled and the
    // cursor still set. Both are restored only after the handler has returned.
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result) {
        disabledInHandler = !editor.isEnabled();
        cursorInHandler = QApplication::overrideCursor() != nullptr;
    });
    emit executor->operate();
    // Checked without running the event loop: the editor must be disabled before emit returns, or
    // the user could change something between start and training.
    QVERIFY(!editor.isEnabled());
    QCOMPARE(QApplication::overrideCursor() != nullptr, waitCursor);
    executor->setUseWaitCursor(!waitCursor); // read once, at the start
    QTRY_VERIFY(editor.isEnabled());
    QVERIFY(disabledInHandler);
    QCOMPARE(cursorInHandler, waitCursor);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void tst_BackgroundExecutor::cancelBeforeTheStartIsKept()
{
    FakeTool tool(untilInterrupted());
    QWidget editor;
    auto* executor = new BackgroundExecutor(&tool, &editor);
    QList<Result> results;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result result) { results << result; });
    executor->cancel(); // before the worker has announced its interruptor
    emit executor->operate();
    QTRY_COMPARE(results.size(), 1);
    // A lost cancel would let the training run for its 10 seconds. The 5 second default of
    // QTRY_COMPARE above would fail first, and a late success would not match this code.
    QCOMPARE(results.first()->error(), int(BackgroundExecutorResult::Cancelled));
}

void tst_BackgroundExecutor::cancelDuringTheRun()
{
    QSemaphore started;
    FakeTool tool(untilInterrupted(&started));
    QWidget editor;
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, &editor);
    QList<Result> results;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result result) { results << result; });
    emit executor->operate();
    // Cancelling before the training runs would repeat the previous test, so the semaphore is
    // awaited first.
    QVERIFY(started.tryAcquire(1, 5000));
    QTest::qWait(20); // the interruptor reaches this thread
    executor->cancel();
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first()->error(), int(BackgroundExecutorResult::Cancelled));
    QTRY_VERIFY(executor.isNull());
}

void tst_BackgroundExecutor::editorDeletedDuringTraining()
{
    QSemaphore started;
    FakeTool tool(untilInterrupted(&started));
    auto* editor = new QWidget;
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, editor);
    int handled = 0;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result) { ++handled; });
    executor->setUseWaitCursor(true);
    emit executor->operate();
    QVERIFY(started.tryAcquire(1, 5000));
    QElapsedTimer timer;
    timer.start();
    delete editor; // the executor interrupts its training and waits for it
    // The executor is a child of the editor and goes with it. Nothing is polled here, because the
    // delete must have finished the whole shutdown.
    QVERIFY(executor.isNull());
    // The training would last 10 seconds by itself, so returning within 4 shows that it was
    // interrupted and not merely waited for.
    QVERIFY(timer.elapsed() < 4000);
    QVERIFY(tool.m_trainDataDestroyed->load());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Gives a result that is still queued the chance to arrive; the handler must not run for an
    // editor that no longer exists.
    QTest::qWait(20);
    QCOMPARE(handled, 0);
}

// The result handler deletes the editor, and with it the executor, while the executor emits.
void tst_BackgroundExecutor::handlerDeletesTheEditor()
{
    FakeTool tool([](TrainData&) { return resultOf(0); });
    // A QPointer turns null on deletion, which lets the test check afterwards that the handler's
    // delete took effect.
    QPointer<QWidget> editor = new QWidget;
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, editor);
    executor->setUseWaitCursor(true);
    int handled = 0;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result) {
        ++handled;
        // This destroys the executor in the middle of its own signal. After the emit it may not
        // touch its members or the editor, yet the wait cursor still has to be taken back.
        delete editor.data();
    });
    emit executor->operate();
    QTRY_COMPARE(handled, 1);
    QVERIFY(editor.isNull());
    QVERIFY(executor.isNull());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTRY_VERIFY(tool.m_trainDataDestroyed->load());
}

void tst_BackgroundExecutor::trainingIgnoringTheInterruptionDoesNotBlockForever()
{
    QSemaphore started;
    QSemaphore release;
    // This training never looks at the interruption and ends only when the test releases the
    // semaphore, so the executor's wait is bound to time out.
    FakeTool tool([&](TrainData&) {
        started.release();
        release.acquire();
        return resultOf(0);
    });
    auto* editor = new QWidget;
    auto* executor = new BackgroundExecutor(&tool, editor);
    executor->setShutdownTimeout(std::chrono::milliseconds(50));
    emit executor->operate();
    QVERIFY(started.tryAcquire(1, 5000));
    QElapsedTimer timer;
    timer.start();
    // QtTest fails the test if an announced message does not appear, so this also checks that the
    // warning is given. It has to be set up before the delete that triggers it.
    QTest::ignoreMessage(QtWarningMsg,
                         "BackgroundExecutor: training did not stop in time; its thread is left to finish on its own");
    delete editor;
    QVERIFY(timer.elapsed() < 2000);
    // The abandoned thread still sits in the training, so its data must be alive; destroying it
    // here would pull it from under the running function.
    QVERIFY(!tool.m_trainDataDestroyed->load());
    release.release(); // the training ends late: its thread and worker clean up after it
    // The training function refers to the two local semaphores, so the test may not return before
    // the thread is done with them.
    QTRY_VERIFY(tool.m_trainDataDestroyed->load());
}

void tst_BackgroundExecutor::withoutWidgetParentStillFreesItself()
{
    FakeTool tool([](TrainData&) { return resultOf(0); });
    // The parent is a plain QObject: there is no widget to disable or to carry a spinner, but the
    // result must still be delivered.
    QObject owner;
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, &owner);
    int handled = 0;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result) { ++handled; });
    emit executor->operate();
    QTRY_COMPARE(handled, 1);
    QTRY_VERIFY(executor.isNull());

    // Without a parent nobody else would delete this executor, so it has to free itself after the
    // run.
    QPointer<BackgroundExecutor> orphan = new BackgroundExecutor(&tool, nullptr);
    emit orphan->operate();
    QTRY_VERIFY(orphan.isNull());
}

void tst_BackgroundExecutor::spinnerStaysCentred()
{
    QSemaphore started;
    FakeTool tool(untilInterrupted(&started));
    QWidget editor;
    editor.resize(400, 300);
    editor.show();
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, &editor);
    int handled = 0;
    connect(executor, &BackgroundExecutor::handleResults, this, [&](Result) { ++handled; });
    emit executor->operate();
    QLabel* spinner = nullptr;
    // The spinner need not exist as soon as operate() returns, so it is looked for until it
    // appears.
    QTRY_VERIFY((spinner = editor.findChild<QLabel*>()) != nullptr);
    QVERIFY(spinner->movie());
    QCOMPARE(spinner->size(), QSize(100, 100));
    QCOMPARE(spinner->geometry().center(), QRect(0, 0, 400, 300).center());
    editor.resize(600, 500);
    // Half of the space left by the 100 pixel spinner: (600 - 100) / 2 = 250 across and (500 -
    // 100) / 2 = 200 down. It has to follow the editor's resize while the training runs.
    QCOMPARE(spinner->pos(), QPoint(250, 200));
    executor->cancel();
    QTRY_COMPARE(handled, 1);
    QTRY_VERIFY(editor.findChild<QLabel*>() == nullptr);
    QTRY_VERIFY(executor.isNull());
    editor.resize(300, 300); // passed on untouched once the spinner is gone
}

void tst_BackgroundExecutor::noSpinnerWhenNotWanted()
{
    FakeTool tool([](TrainData&) {
        // Keeps the run going for a while, so that a spinner shown by mistake would have time to
        // appear.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return resultOf(0);
    });
    QWidget editor;
    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, &editor);
    executor->setUseSpinner(false);
    QVERIFY(!executor->useSpinner());
    bool spinnerSeen = false;
    // Looked for inside the handler, before the run is wound up; afterwards a spinner would have
    // been removed anyway.
    connect(executor, &BackgroundExecutor::handleResults, this,
            [&](Result) { spinnerSeen = editor.findChild<QLabel*>() != nullptr; });
    emit executor->operate();
    QTRY_VERIFY(executor.isNull());
    QVERIFY(!spinnerSeen);
}

void tst_BackgroundExecutor::greyedOutOnlyAfterTheDelay_data()
{
    QTest::addColumn<bool>("pastTheDelay");
    QTest::newRow("result before the delay: painted once, enabled") << false;
    QTest::newRow("training past the delay: painted greyed out, then enabled") << true;
}

void tst_BackgroundExecutor::greyedOutOnlyAfterTheDelay()
{
    QFETCH(bool, pastTheDelay);
    QSemaphore finish;
    // The training ends only when the test says so, which fixes whether the delay or the result
    // comes first.
    FakeTool tool([&finish](TrainData&) {
        finish.acquire();
        return resultOf(0);
    });
    QWidget window;
    auto* editor = new QWidget(&window);
    editor->resize(200, 100);
    window.resize(200, 100);
    window.show();
    // The window's first paints must be over before the log starts, or they would be counted as
    // paints of the run.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // The editor's enabled state at each of its paints.
    struct PaintLog : QObject
    {
        QList<bool> enabled;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                enabled << static_cast<QWidget*>(watched)->isEnabled();
            // Returning false lets the events through, so the editor paints as usual while it is
            // being logged.
            return false;
        }
    } paints;
    editor->installEventFilter(&paints);

    QPointer<BackgroundExecutor> executor = new BackgroundExecutor(&tool, editor);
    executor->setUseSpinner(false);
    // Zero lets the delay pass at once, and one hour never passes within the test, so neither row
    // depends on the speed of the machine.
    executor->setGreyOutDelay(pastTheDelay ? std::chrono::milliseconds(0) : std::chrono::hours(1));
    emit executor->operate();
    // The editor is disabled at once in both rows. The delay concerns only when this becomes
    // visible, so input is blocked from the start.
    QVERIFY(!editor->isEnabled());
    if (pastTheDelay)
        QTRY_COMPARE(paints.enabled, QList<bool>{false});
    else
        QTest::qWait(50);
    finish.release();
    QTRY_VERIFY(executor.isNull());
    QTRY_VERIFY(!paints.enabled.isEmpty() && paints.enabled.last());
    QTest::qWait(20);
    // The whole history is compared. A short training shows no greyed-out frame, just one enabled
    // paint; a long one shows one greyed-out paint and one enabled paint, without flicker in
    // between.
    QCOMPARE(paints.enabled, pastTheDelay ? QList<bool>({false, true}) : QList<bool>({true}));
}

// The tool's exception leaves the constructor; nothing of the executor stays (LeakSanitizer
// watches the thread object in the sanitizer build).
void tst_BackgroundExecutor::throwingTrainDataLeavesNothing()
{
    class ThrowingTool : public TrainableTool
    {
    public:
        std::shared_ptr<TrainData> trainData() override { throw std::runtime_error("no teach image"); }
        void handleTrainingResult(Result) override { }
    } tool;
    QWidget editor;
    // The constructor asks the tool for its training data, so the exception surfaces here and not
    // on the worker's thread.
    QVERIFY_EXCEPTION_THROWN(new BackgroundExecutor(&tool, &editor), std::runtime_error);
    // Anything the constructor had already attached to the editor must have been removed again.
    QVERIFY(editor.findChildren<QObject*>().isEmpty());
}

// Many executors that give up waiting for short trainings that ignore the interruption, so that
// threads end at every moment of the give-up: nothing is touched after it is gone (the sanitizer
// build watches), nothing reaches the dead executors, and threads and workers go once done.
void tst_BackgroundExecutor::manyExecutorsGivingUp()
{
    const int count = 2000;
    auto trainDataGone = std::make_shared<std::atomic<int>>(0);
    // Static, so that the training lambda can count without capturing anything and abandoned
    // threads never refer to a local that is gone.
    static std::atomic<int> s_started{0};
    class CountingTool : public TrainableTool
    {
    public:
        explicit CountingTool(std::shared_ptr<std::atomic<int>> gone)
            : m_gone(std::move(gone))
        { }
        std::shared_ptr<TrainData> trainData() override
        {
            // The deleter keeps its own reference to the counter, because the data can be
            // destroyed on a thread that knows nothing of the tool.
            const auto gone = m_gone;
            auto train = [](TrainData&) {
                ++s_started;
                // The training takes 4 ms and the shutdown timeout below is 2 ms. An executor
                // deleted just after the start gives up, while one deleted at another moment may
                // still see the thread end.
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
                return resultOf(0);
            };
            // The counter goes up after the delete, so the final count stands for data that is
            // completely destroyed.
            return std::shared_ptr<TrainData>(new TrainData(train), [gone](TrainData* data) {
                delete data;
                ++*gone;
            });
        }
        void handleTrainingResult(Result) override { }

    private:
        std::shared_ptr<std::atomic<int>> m_gone;
    } tool(trainDataGone);

    int handled = 0;
    int gaveUp = 0;
    // Installing a null handler returns the one in use, which is put back after the loop.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // A message handler is a plain function pointer and its lambda cannot capture, so the local
    // counter is reached through this static pointer.
    static int* s_gaveUp = nullptr;
    s_gaveUp = &gaveUp;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.startsWith(QLatin1String("BackgroundExecutor: training did not stop in time")))
            ++*s_gaveUp;
    });
    for (int i = 0; i < count; ++i)
    {
        auto* editor = new QWidget;
        auto* executor = new BackgroundExecutor(&tool, editor);
        connect(executor, &BackgroundExecutor::handleResults, this, [&](Result) { ++handled; });
        executor->setUseSpinner(false);
        executor->setShutdownTimeout(std::chrono::milliseconds(2));
        // Read before operate() is emitted. Read later, it could already include this training,
        // and the loop below would wait for a start that never comes.
        const int started = s_started;
        emit executor->operate();
        // Every tenth one surely gives up on a running training; the others at any stage.
        while (i % 10 == 0 && s_started == started)
            std::this_thread::yield();
        delete editor;
    }
    qInstallMessageHandler(previous);
    // Counts the trainings that were left to finish on their own too: each of the 2000 data
    // objects has to be destroyed in the end.
    QTRY_COMPARE_WITH_TIMEOUT(trainDataGone->load(), count, 30000);
    QTest::qWait(20);
    // The editors were deleted before the event loop could run, so no result may have reached a
    // handler.
    QCOMPARE(handled, 0);
    // Makes sure that the path under test was really taken; if every training had stopped in time,
    // the checks above would prove little.
    QVERIFY(gaveUp > 0);
}

QTEST_MAIN(tst_BackgroundExecutor)
#include "tst_backgroundexecutor.moc"
