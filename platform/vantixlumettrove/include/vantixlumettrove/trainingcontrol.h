#pragma once

#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/interruptor.h>
#include <vantixlumettrove/traindata.h>

#include <gcbase/gcstring.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// Test controls of a trainable stand-in tool, shared between the tool (GUI thread, under its node lock)
// and its running trainings (worker threads). Tools hold it through a shared pointer that each
// TrainData also holds, so a training that outlives its tool still finds it.
//
// Trainings are numbered 1, 2, ... in the order of the tool's trainData() calls. A training made while
// the control is gated holds at its own gate before it trains, until the test releases that training
// (any order), the training is interrupted, or the safety time-out passes; so a test can look at the
// editor while a training runs and decide when, and in which order, results come back.
//
// Typical use in a test:
//     tool->trainingControl().setGated(true);
//     ... trigger Teach ...
//     QTRY_COMPARE(tool->trainingControl().waitingCount(), 1);
//     tool->trainingControl().setNextResult(BackgroundExecutorResult::FailedWithMessage, "Too dark.");
//     tool->trainingControl().release(1);
//     QTRY_COMPARE(tool->trainingControl().handledResultCount(), 1);
class TrainingControl
{
public:
    using ResultPtr = std::shared_ptr<BackgroundExecutorResult>;
    // The tool's own training on its snapshot; it polls the interruptor.
    using TrainingBody = std::function<ResultPtr(TrainData& data, const Interruptor& interruptor)>;

    enum class GateOutcome
    {
        Released,
        Interrupted,
        TimedOut
    };

    TrainingControl();
    ~TrainingControl();
    TrainingControl(const TrainingControl&) = delete;
    TrainingControl& operator=(const TrainingControl&) = delete;

    // --- Set by tests.

    // The next training that passes its gate returns this result instead of its own (a success: its
    // own); used once.
    void setNextResult(ResultPtr result);
    void setNextResult(int error, const GenICam::gcstring& userMessage = GenICam::gcstring());
    void clearNextResult();
    // While gated, every training made afterwards holds at its gate. Turning it off releases none.
    void setGated(bool gated);
    bool isGated() const;
    // Opens the gate of training number `training`; harmless for an unknown or ungated one.
    void release(int training);
    // Opens the gates of all trainings made so far.
    void releaseAll();
    // How long a gate holds a training that is neither released nor interrupted (10 s by default);
    // a training let go this way reports error 3, so that a forgotten gate never hangs a teardown.
    void setSafetyTimeout(std::chrono::milliseconds timeout);

    // --- Read by tests.

    // trainData() calls so far.
    int trainDataCount() const;
    // handleTrainingResult calls so far, and the error code of each handed result, in order.
    int handledResultCount() const;
    std::vector<int> handledErrors() const;
    // Trainings holding at their gate now.
    int waitingCount() const;
    // Trainings whose function has returned.
    int finishedCount() const;
    // How training `training` left its gate (Released for one that was not gated); false while it
    // has not left it yet.
    bool gateOutcome(int training, GateOutcome* outcome) const;
    // Blocks until at least `count` trainings hold at their gates; false on time-out.
    bool waitForWaiting(int count, std::chrono::milliseconds timeout) const;
    // Blocks until at least `count` training functions have returned; false on time-out.
    bool waitForFinished(int count, std::chrono::milliseconds timeout) const;

    // --- Used by the tool.

    // The training function of a stand-in tool, for the TrainData that trainData() returns: counts the
    // training (noteTrainData), and when run holds at the training's gate, then returns body's result,
    // or the scripted result if one is set and is not a success (a scripted success lets body run, so
    // that the result carries what the tool's own successes carry). Never throws: an interrupted or
    // timed-out gate gives error 3, an exception of body error 2.
    static TrainData::TrainingFunction controlledTraining(const std::shared_ptr<TrainingControl>& control,
                                                          TrainingBody body);

    // Whether a result's error code is a failure (with or without message) or a cancellation.
    static bool failedOrCancelled(int error);

    // Counts one trainData() call; returns the new training's number.
    int noteTrainData();
    void noteHandledResult(const ResultPtr& result);
    // On the training's thread: holds training `training` at its gate when it was made gated. Wakes
    // when released, when `interruptor` is interrupted, or after the safety time-out.
    GateOutcome passGate(int training, const Interruptor& interruptor);
    // The scripted result, taken once; null when none is set.
    ResultPtr takeNextResult();
    void noteFinished();

private:
    struct Gate
    {
        bool gated = false;
        bool released = false;
        bool left = false;
        GateOutcome outcome = GateOutcome::Released;
    };

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<int, Gate> m_gates;
    ResultPtr m_nextResult;
    bool m_gated = false;
    std::chrono::milliseconds m_safetyTimeout{10000};
    int m_trainDataCount = 0;
    int m_waiting = 0;
    int m_finished = 0;
    std::vector<int> m_handledErrors;
};

} // namespace VantixLumetTrove
} // namespace Plugin
