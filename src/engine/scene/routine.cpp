/*
 * Keeps the list of started routines and resumes each one when its wait has ended. The phase
 * callbacks added by the first `Start` call `ResumeDue`, which asks `IsDue` and then runs the
 * innermost coroutine of the stack until the next wait. `Start` also runs the routine up to its
 * first wait, inside the call.
 */
#include "engine/scene/routine.h"

#include "base/log.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

std::vector<Ref<RunningRoutine>> g_running;

}  // namespace

Wait WaitForSeconds(float seconds) { return {.until = Time::Now() + seconds}; }

Wait WaitForSecondsRealtime(float seconds) {
    return {.what = Wait::For::RealTime, .until = Time::Realtime() + seconds};
}

void RunningRoutine::Start(Routine routine) {
    [[maybe_unused]] static const bool joined = [] {
        OnPhase(Phase::Routines).Add([] { ResumeDue(false); });
        OnPhase(Phase::EndOfFrame).Add([] { ResumeDue(true); });
        return true;
    }();
    m_stack.push_back(std::move(routine));
    g_running.push_back(this);
    Resume();
}

void RunningRoutine::Stop() {
    m_isStopped = true;
    // A coroutine must not be destroyed while it runs, so a stop from within sets the flag, and
    // `Resume` clears the stack afterwards.
    if (m_isResuming) return;
    m_wait = {};
    std::exchange(m_stack, {}).clear();
}

void RunningRoutine::ResumeDue(bool isEndOfFrame) {
    // The count is taken beforehand: a routine started during the pass has already run to its
    // first wait. The copied reference below survives growth of the vector.
    for (size_t i = 0, count = g_running.size(); i < count; ++i) {
        const Ref<RunningRoutine> routine = g_running[i];
        bool isDue = false;
        if (routine->IsRunning() && !Guarded([&] { isDue = routine->IsDue(isEndOfFrame); })) routine->Stop();
        if (isDue) routine->Resume();
    }
    std::erase_if(g_running, [](const Ref<RunningRoutine>& routine) { return !routine->IsRunning(); });
}

bool RunningRoutine::IsDue(bool isEndOfFrame) const {
    if (isEndOfFrame || m_wait.what == Wait::For::EndOfFrame)
        return isEndOfFrame && m_wait.what == Wait::For::EndOfFrame;
    // Even a wait of zero seconds lasts until a later frame.
    if (m_waitFrame == Time::FrameCount()) return false;
    if (m_wait.what == Wait::For::Condition) return m_wait.condition();
    return (m_wait.what == Wait::For::GameTime ? Time::Now() : Time::Realtime()) >= m_wait.until;
}

void RunningRoutine::Resume() {
    m_isResuming = true;
    const bool succeeded = Guarded([&] { RunToNextWait(); });
    m_isResuming = false;
    if (!succeeded || !IsRunning()) Stop();
}

void RunningRoutine::RunToNextWait() {
    while (IsRunning()) {
        const Routine::Handle current = m_stack.back().m_handle;
        current.resume();
        Routine::promise_type& promise = current.promise();
        // An error in an awaited routine ends the whole stack; the awaiting coroutine gets no
        // chance to catch it.
        if (promise.error) std::rethrow_exception(promise.error);

        if (current.done()) {
            // The loop goes on with the awaiting routine at once, in the same frame.
            m_stack.pop_back();
        } else if (promise.inner.m_handle) {
            m_stack.push_back(std::move(promise.inner));
        } else if (promise.wait.what != Wait::For::Condition || !promise.wait.condition()) {
            m_wait = std::exchange(promise.wait, {});
            m_waitFrame = Time::FrameCount();
            return;
        }
    }
}

}  // namespace brannock::engine
