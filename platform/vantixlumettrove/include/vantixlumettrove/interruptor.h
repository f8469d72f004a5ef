#pragma once

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// Copyable handle that asks the training running on one thread to stop. All copies share one flag;
// a default-constructed interruptor belongs to no thread and interrupt() does nothing.
class Interruptor
{
public:
    Interruptor();

    // The interruptor of the calling thread; its flag lives as long as the thread or any copy.
    static Interruptor fromCurrentThread();
    // True when the calling thread's training was asked to stop.
    static bool isCurrentThreadInterrupted();

    void interrupt();
    bool isInterrupted() const;
    bool isValid() const;

private:
    struct State;
    explicit Interruptor(std::shared_ptr<State> state);
    std::shared_ptr<State> m_state;
};

} // namespace VantixLumetTrove
} // namespace Plugin
