/*
 * Tests how a training control holds, releases and scripts trainings that run on real threads. A
 * small fixture builds a training through the control and runs it on its own thread, while the
 * test thread steers it by opening the gate, interrupting it or letting the safety timeout pass.
 * Trainings are numbered from 1 in the order they are built, and release() and gateOutcome() take
 * that number. A result is read after its thread has been joined, since the join is what makes it
 * visible to the test.
 */
#include <vantixlumettrove/trainingcontrol.h>

#include <QtTest>

#include <thread>
#include <vector>

using Plugin::VantixLumetTrove::Interruptor;
using Plugin::VantixLumetTrove::TrainData;
using Plugin::VantixLumetTrove::TrainingControl;
using Result = std::shared_ptr<BackgroundExecutorResult>;
using namespace std::chrono_literals;

namespace {
// A training as a stand-in's trainData() makes it, with a body that succeeds with `message`.
struct Training
{
    // Building the training already counts it in the control, before it runs. The body captures
    // the message pointer, not a copy of the text, so the string has to outlive the run; the
    // literals used here do.
    Training(const std::shared_ptr<TrainingControl>& control, const char* message = "own")
        : data(TrainingControl::controlledTraining(control, [message](TrainData&, const Interruptor&) {
            return std::make_shared<BackgroundExecutorResult>(0, message);
        }))
    { }
    // Runs it on a thread of its own, as the executor does.
    void run()
    {
        // The thread works on this object through the captured pointer, so the object must stay in
        // place until the join.
        thread = std::thread([this] {
            interruptor = Interruptor::fromCurrentThread();
            // Set after the interruptor is stored: once run() sees the flag, the test may use the
            // interruptor. It doesn't mean that the training has reached the gate.
            ready = true;
            result = data.trainingFunction()(data);
        });
        while (!ready)
            std::this_thread::sleep_for(1ms);
    }
    ~Training()
    {
        // A test may have joined already, or a failed check may have returned early. Destroying a
        // std::thread that is still joinable would end the process.
        if (thread.joinable())
            thread.join();
    }
    TrainData data;
    std::thread thread;
    std::atomic<bool> ready{false};
    Interruptor interruptor;
    Result result;
};
} // namespace

class tst_TrainingControl : public QObject
{
    Q_OBJECT

private slots:
    void ungatedTrainsAtOnce();
    void gatesReleaseInAnyOrder();
    void interruptWakesTheGate();
    void safetyTimeOutLetsGo();
    void scriptedResultIsUsedOnce();
    void countsHandledResults();
};

void tst_TrainingControl::ungatedTrainsAtOnce()
{
    auto control = std::make_shared<TrainingControl>();
    Training training(control);
    QCOMPARE(control->trainDataCount(), 1);
    training.run();
    training.thread.join();
    QCOMPARE(training.result->error(), 0);
    QCOMPARE(QString(training.result->userMessage().c_str()), QString("own"));
    QCOMPARE(control->finishedCount(), 1);
    TrainingControl::GateOutcome outcome;
    // The check returns from the test on false, so outcome is not read unless it was filled in.
    QVERIFY(control->gateOutcome(1, &outcome));
    QVERIFY(outcome == TrainingControl::GateOutcome::Released);
}

void tst_TrainingControl::gatesReleaseInAnyOrder()
{
    auto control = std::make_shared<TrainingControl>();
    control->setGated(true);
    Training first(control, "first");
    Training second(control, "second");
    first.run();
    second.run();
    // Both have to be at the gate before one is released, or the waiting count below would depend
    // on thread timing.
    QVERIFY(control->waitForWaiting(2, 5s));

    control->release(2);
    QVERIFY(control->waitForFinished(1, 5s));
    second.thread.join();
    QCOMPARE(QString(second.result->userMessage().c_str()), QString("second"));
    QCOMPARE(control->waitingCount(), 1);
    // A training still held at the gate has no outcome yet.
    QVERIFY(!control->gateOutcome(1, nullptr));

    control->release(1);
    first.thread.join();
    QCOMPARE(first.result->error(), 0);
    QCOMPARE(control->finishedCount(), 2);
}

void tst_TrainingControl::interruptWakesTheGate()
{
    auto control = std::make_shared<TrainingControl>();
    control->setGated(true);
    Training training(control);
    training.run();
    QVERIFY(control->waitForWaiting(1, 5s));
    QElapsedTimer timer;
    timer.start();
    training.interruptor.interrupt();
    training.thread.join();
    // The wait has to end because of the interrupt, well within a second. The error code alone
    // can't show this, as a timeout also gives Cancelled; the outcome below separates the two.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(training.result->error(), int(BackgroundExecutorResult::Cancelled));
    TrainingControl::GateOutcome outcome;
    QVERIFY(control->gateOutcome(1, &outcome));
    QVERIFY(outcome == TrainingControl::GateOutcome::Interrupted);
}

void tst_TrainingControl::safetyTimeOutLetsGo()
{
    auto control = std::make_shared<TrainingControl>();
    control->setGated(true);
    // Nobody releases or interrupts this training, so the 30 ms limit is what ends the wait and
    // lets join() return.
    control->setSafetyTimeout(30ms);
    Training training(control);
    training.run();
    training.thread.join();
    QCOMPARE(training.result->error(), int(BackgroundExecutorResult::Cancelled));
    TrainingControl::GateOutcome outcome;
    QVERIFY(control->gateOutcome(1, &outcome));
    QVERIFY(outcome == TrainingControl::GateOutcome::TimedOut);
}

void tst_TrainingControl::scriptedResultIsUsedOnce()
{
    auto control = std::make_shared<TrainingControl>();
    control->setNextResult(BackgroundExecutorResult::FailedWithMessage, "Too dark.");
    // Built and run before the other one, and joined before that starts, so it's the one to take
    // the scripted result. The second then falls back to its own body and succeeds.
    Training scripted(control);
    Training own(control);
    scripted.run();
    scripted.thread.join();
    own.run();
    own.thread.join();
    QCOMPARE(scripted.result->error(), 1);
    QCOMPARE(QString(scripted.result->userMessage().c_str()), QString("Too dark."));
    QCOMPARE(own.result->error(), 0);
}

void tst_TrainingControl::countsHandledResults()
{
    TrainingControl control;
    control.noteHandledResult(std::make_shared<BackgroundExecutorResult>(3));
    control.noteHandledResult(std::make_shared<BackgroundExecutorResult>(0));
    QCOMPARE(control.handledResultCount(), 2);
    // The errors are kept in order of arrival, and a success is recorded too, as 0.
    QCOMPARE(control.handledErrors(), (std::vector<int>{3, 0}));
}

QTEST_GUILESS_MAIN(tst_TrainingControl)
#include "tst_trainingcontrol.moc"
