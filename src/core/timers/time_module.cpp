/*
 * Counts timers down and runs their callbacks from a queue. Update first empties the queue, then
 * ticks the timers, and Tick queues what falls due for the next Update. The callback is the key
 * for finding, changing and removing a timer, so SetTimeout lets each have one at most.
 */
#include "core/timers/time_module.h"

#include "base/collections.h"
#include "engine/frame.h"

namespace brannock::core {

Ref<TimeModule::TimeFunc> TimeModule::SetTimeout(const Action& fun, float interval_time, float duration_time, bool loop,
                                                 bool canPause) {
    if (interval_time <= 0) {
        fun();
        // This blank timer is not in the list, so a finish handler given to it is not called.
        return MakeRef<TimeFunc>();
    }
    if (const Ref<TimeFunc> present = GetDuplicate(fun)) return present;

    const Ref<TimeFunc> timer = m_timerFuncs.emplace_back(MakeRef<TimeFunc>(fun, interval_time, duration_time));
    timer->loop = loop;
    timer->canPause = canPause;
    return timer;
}

Ref<TimeModule::TimeFunc> TimeModule::SetTimeInterval(const Action& fun, float interval, float duration_,
                                                      bool canPause) {
    return interval > 0 ? SetTimeout(fun, interval, duration_, true, canPause) : MakeRef<TimeFunc>();
}

Ref<TimeModule::TimeFunc> TimeModule::GetDuplicate(const Action& fun) const {
    const auto found =
        std::ranges::find_if(m_timerFuncs, [&](const Ref<TimeFunc>& timer) { return timer->handler == fun; });
    return found == m_timerFuncs.end() ? nullptr : *found;
}

void TimeModule::TimeFuncAddTime(const Action& fun, float time) {
    if (const Ref<TimeFunc> timer = GetDuplicate(fun)) timer->time = time;
}

void TimeModule::RemoveTimeaction(const Action& fun) {
    // A callback that is already due waits in the queue and would still run if only its timer were
    // removed.
    if (const auto due = std::find(m_nextFrameExecuteActionList.begin(), m_nextFrameExecuteActionList.end(), fun);
        due != m_nextFrameExecuteActionList.end())
        m_nextFrameExecuteActionList.erase(due);
    RemoveFirst(m_timerFuncs, GetDuplicate(fun));
}

void TimeModule::ClearAllCanPaused() {
    std::erase_if(m_timerFuncs, [](const Ref<TimeFunc>& timer) { return timer->canPause; });
}

void TimeModule::Update() {
    // Off the list before the call, so that one that fails does not run again in every tick.
    while (!m_nextFrameExecuteActionList.empty()) {
        const Action callback = std::move(m_nextFrameExecuteActionList.front());
        m_nextFrameExecuteActionList.pop_front();
        callback();
    }
    // A copy, newest first, because Tick and the finish handlers change the list during the walk.
    m_ticking.assign(m_timerFuncs.rbegin(), m_timerFuncs.rend());
    for (const Ref<TimeFunc>& timer : m_ticking) {
        if (!Pause || !timer->canPause) Tick(timer, engine::Time::Delta());
    }
    m_ticking.clear();
}

void TimeModule::Tick(const Ref<TimeFunc>& timer, float seconds) {
    timer->time -= seconds;
    timer->age -= seconds;
    // A finish handler may have removed the timer in this tick.
    if (timer->time > 0 || !Contains(m_timerFuncs, timer)) return;

    m_nextFrameExecuteActionList.push_back(timer->handler);
    timer->Reset();
    // An interval of 2 with a duration of 5 fires at 2, 4 and 6 seconds: 3, 1 and then -1 are
    // left, so the third firing ends it. The finish handler runs now, before the last callback,
    // which waits for the next tick.
    if (timer->loop && (timer->undead || timer->age > 0)) return;
    RemoveFirst(m_timerFuncs, timer);
    if (timer->loop) timer->finish_handler.CallIfSet();
}

}  // namespace brannock::core
