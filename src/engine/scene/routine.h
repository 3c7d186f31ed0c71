// Routines: coroutines that a behaviour runs across frames.
//
//     Routine Door::SwingShut(float delay) {
//         co_await WaitForSeconds(delay);
//         while (Turn(Time::Delta())) co_await NextFrame();
//     }
//
// Write one as a function that takes its arguments by value: a lambda's captures would be gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>

#include "base/delegate.h"

namespace brannock::engine {

class Behaviour;

struct Wait {
    enum class For { GameTime, RealTime, EndOfFrame, Condition };

    For what = For::GameTime;
    float until = 0;
    Delegate<bool()> condition;
};

// None of these ends in the frame in which it began, except the end of that frame and a condition that holds.
inline Wait NextFrame() { return {}; }
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
inline Wait WaitForEndOfFrame() { return {.what = Wait::For::EndOfFrame}; }
inline Wait WaitUntil(Delegate<bool()> condition) { return {.what = Wait::For::Condition, .condition = condition}; }

// Does nothing until it is started, or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle = {}) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

private:
    friend class RunningRoutine;

    Handle m_handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(const Wait& awaited) {
        wait = awaited;
        return std::suspend_always();
    }
    std::suspend_always await_transform(Routine&& awaited) {
        inner = std::move(awaited);
        return std::suspend_always();
    }

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};

// A started routine. An error in it is logged and ends it.
class RunningRoutine : public Object {
public:
    bool IsRunning() const { return !m_stack.empty() && !m_isStopped; }
    void Stop();

private:
    friend class Behaviour;

    void Start(Routine routine);
    static void ResumeDue(bool isEndOfFrame);
    bool IsDue(bool isEndOfFrame) const;
    void Resume();
    void RunToNextWait();

    // The awaiting routines first.
    std::vector<Routine> m_stack;
    Wait m_wait;
    int m_waitFrame = 0;
    bool m_isResuming = false;
    bool m_isStopped = false;
};

}  // namespace brannock::engine
