/*
 * Steers trainings from outside: it can hold them at a gate, prepare the next result and count
 * what happened. controlledTraining() numbers a training and wraps its body in a function that
 * passes the gate, takes the prepared result or runs the body, and then notes the finish. m_mutex
 * guards the shared state, and m_changed wakes both held trainings and callers of the waitFor
 * methods.
 */
#include <vantixlumettrove/trainingcontrol.h>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
// How often a held training looks at its interruptor, which has no way to wake it.
constexpr std::chrono::milliseconds kInterruptPoll{2};
} // namespace

TrainingControl::TrainingControl() = default;

TrainingControl::~TrainingControl() = default;

// Holds one result, so a second call before a training takes it replaces the first.
void TrainingControl::setNextResult(ResultPtr result)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_nextResult = std::move(result);
}

void TrainingControl::setNextResult(int error, const GenICam::gcstring& userMessage)
{
    setNextResult(std::make_shared<BackgroundExecutorResult>(error, userMessage));
}

void TrainingControl::clearNextResult()
{
    setNextResult(ResultPtr());
}

// Applies to trainings created afterwards, since noteTrainData() copies the flag into each gate.
// Clearing it does not free a training already held; release() does.
void TrainingControl::setGated(bool gated)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_gated = gated;
}

bool TrainingControl::isGated() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_gated;
}

// Works before the training reaches its gate too, because the released mark stays. A number not
// yet given out is ignored. The lock ends before notify_all, so woken threads need not wait for
// it.
void TrainingControl::release(int training)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const auto found = m_gates.find(training);
        if (found == m_gates.end())
            return;
        found->second.released = true;
    }
    m_changed.notify_all();
}

// Opens the gates that exist now; a gated training created later is still held.
void TrainingControl::releaseAll()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto& gate : m_gates)
            gate.second.released = true;
    }
    m_changed.notify_all();
}

// Read when a training starts to wait, so a change does not move the deadline of one already held.
void TrainingControl::setSafetyTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_safetyTimeout = timeout;
}

int TrainingControl::trainDataCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_trainDataCount;
}

int TrainingControl::handledResultCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return int(m_handledErrors.size());
}

std::vector<int> TrainingControl::handledErrors() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_handledErrors;
}

int TrainingControl::waitingCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_waiting;
}

int TrainingControl::finishedCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_finished;
}

// Returns false and leaves *outcome alone until the training has left its gate. outcome may be
// null to ask just that.
bool TrainingControl::gateOutcome(int training, GateOutcome* outcome) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto found = m_gates.find(training);
    if (found == m_gates.end() || !found->second.left)
        return false;
    if (outcome)
        *outcome = found->second.outcome;
    return true;
}

// Looks at how many are held right now, a number that falls again as they leave. Returns false if
// the timeout passes first.
bool TrainingControl::waitForWaiting(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_waiting >= count; });
}

// Counts finishes in total: once three trainings are done, waiting for 3 returns true at once.
bool TrainingControl::waitForFinished(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_finished >= count; });
}

TrainData::TrainingFunction TrainingControl::controlledTraining(const std::shared_ptr<TrainingControl>& control,
                                                                TrainingBody body)
{
    // The number is taken when the function is made, not when it runs, so numbers follow creation
    // order. The lambda's shared_ptr keeps the control alive until then.
    const int training = control->noteTrainData();
    return [control, training, body](TrainData& data) -> ResultPtr {
        ResultPtr result;
        try
        {
            const Interruptor interruptor = Interruptor::fromCurrentThread();
            if (control->passGate(training, interruptor) != GateOutcome::Released)
                result = std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::Cancelled,
                                                                    "Training interrupted.");
            else
                result = control->takeNextResult();
            // Only a failed or cancelled result replaces the training. Any other prepared result
            // is used up but dropped, and the body runs.
            if (result && !failedOrCancelled(result->error()))
                result.reset();
            // An interrupted or timed-out gate already gave a Cancelled result, so the body is
            // skipped then.
            if (!result)
                result = body ? body(data, interruptor) : ResultPtr();
        }
        catch (...)
        {
            // An exception ends here as a null result, which becomes FailedWithoutMessage below,
            // so noteFinished() still runs and waiters are not left hanging.
            result.reset();
        }
        if (!result)
            result = std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::FailedWithoutMessage);
        // Comes before the return, so a woken waiter may run before the caller has the result.
        control->noteFinished();
        return result;
    };
}

bool TrainingControl::failedOrCancelled(int error)
{
    return error == BackgroundExecutorResult::FailedWithMessage
        || error == BackgroundExecutorResult::FailedWithoutMessage || error == BackgroundExecutorResult::Cancelled;
}

// Numbers start at 1. Creating the gate here lets release() find it before the training runs.
int TrainingControl::noteTrainData()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const int training = ++m_trainDataCount;
    Gate& gate = m_gates[training];
    gate.gated = m_gated;
    return training;
}

// A null result is recorded as -1, so it still counts as handled.
void TrainingControl::noteHandledResult(const ResultPtr& result)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_handledErrors.push_back(result ? result->error() : -1);
}

TrainingControl::GateOutcome TrainingControl::passGate(int training, const Interruptor& interruptor)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The reference is used across waits that give up the lock while other trainings may add
    // gates, so m_gates must be a container whose element references survive insertion.
    Gate& gate = m_gates[training];
    GateOutcome outcome = GateOutcome::Released;
    if (gate.gated)
    {
        ++m_waiting;
        m_changed.notify_all();
        const auto deadline = std::chrono::steady_clock::now() + m_safetyTimeout;
        while (true)
        {
            // Tested first, so a release wins over an interrupt or a passed deadline seen in the
            // same round.
            if (gate.released)
            {
                outcome = GateOutcome::Released;
                break;
            }
            if (interruptor.isInterrupted())
            {
                outcome = GateOutcome::Interrupted;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline)
            {
                outcome = GateOutcome::TimedOut;
                break;
            }
            // Gives up the mutex while waiting, so release() can get in, and returns after about 2
            // ms at the latest to look at the interruptor again.
            m_changed.wait_for(lock, kInterruptPoll);
        }
        --m_waiting;
    }
    // Set for ungated trainings too, so gateOutcome() reports Released for them.
    gate.left = true;
    gate.outcome = outcome;
    m_changed.notify_all();
    return outcome;
}

TrainingControl::ResultPtr TrainingControl::takeNextResult()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Leaves m_nextResult null, so a prepared result serves one training and the next runs its
    // body.
    ResultPtr result = std::move(m_nextResult);
    m_nextResult.reset();
    return result;
}

void TrainingControl::noteFinished()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        ++m_finished;
    }
    m_changed.notify_all();
}

} // namespace VantixLumetTrove
} // namespace Plugin
