/*
 * Carries a stop request between threads through a shared atomic flag. Each thread owns one flag,
 * and handles taken from the same thread share it, even after that thread ends. A default-made
 * handle has no flag: it ignores interrupt and reports not interrupted.
 */
#include <vantixlumettrove/interruptor.h>

#include <atomic>

namespace Plugin {
namespace VantixLumetTrove {

struct Interruptor::State
{
    std::atomic<bool> interrupted{false};
};

Interruptor::Interruptor() = default;

Interruptor::Interruptor(std::shared_ptr<State> state)
    : m_state(std::move(state))
{ }

Interruptor Interruptor::fromCurrentThread()
{
    thread_local std::shared_ptr<State> state = std::make_shared<State>();
    return Interruptor(state);
}

bool Interruptor::isCurrentThreadInterrupted()
{
    return fromCurrentThread().isInterrupted();
}

void Interruptor::interrupt()
{
    if (m_state)
        m_state->interrupted.store(true, std::memory_order_release);
}

bool Interruptor::isInterrupted() const
{
    return m_state && m_state->interrupted.load(std::memory_order_acquire);
}

bool Interruptor::isValid() const
{
    return m_state != nullptr;
}

} // namespace VantixLumetTrove
} // namespace Plugin
