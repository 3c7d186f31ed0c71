// Time-outs and intervals in game time, known by their callbacks. A callback runs one tick after it falls due.
#pragma once

#include <deque>

#include "core/services/global_service.h"

namespace brannock::core {

class TimeModule : public GlobalService<TimeModule> {
public:
    struct TimeFunc : Object {
        TimeFunc() = default;
        // A negative age is no limit.
        TimeFunc(Action fun, float tm, float age)
            : handler(std::move(fun)), time(tm), maxTime(tm), age(age), undead(age < 0) {}

        void OnComplete(Action callback) { finish_handler = std::move(callback); }
        void Reset() { time = maxTime; }

        Action handler, finish_handler;
        // Until the next firing, and between two.
        float time = 0, maxTime = 0;
        // What is left of a looping timer's life, unless it is undead. The timer ends at the firing that finds none.
        float age = 0;
        bool loop = false, canPause = false, undead = false;
    };

    // A time of 0 or less calls at once. A callback that has a timer keeps it unchanged. A negative duration is no
    // limit.
    Ref<TimeFunc> SetTimeout(const Action& fun, float interval_time, float duration_time, bool loop, bool canPause);
    void SetTimeout(const Action& fun, float time, bool loop, bool canPause) {
        SetTimeout(fun, time, -1, loop, canPause);
    }
    // An interval of 0 or less does nothing.
    Ref<TimeFunc> SetTimeInterval(const Action& fun, float interval, float duration_, bool canPause);
    void SetTimeInterval(const Action& fun, float interval, bool canPause) {
        SetTimeInterval(fun, interval, -1, canPause);
    }

    Ref<TimeFunc> GetDuplicate(const Action& fun) const;
    bool HasAction(const Action& fun) const { return !GetDuplicate(fun).IsNull(); }
    // Sets the time left; it does not add to it.
    void TimeFuncAddTime(const Action& fun, float time);
    void RemoveTimeaction(const Action& fun);
    void ClearAllCanPaused();
    const std::vector<Ref<TimeFunc>>& Functions() const { return m_timerFuncs; }

    void Update() override;

    bool Pause = false;

private:
    void Tick(const Ref<TimeFunc>& timer, float seconds);

    std::vector<Ref<TimeFunc>> m_timerFuncs, m_ticking;
    std::deque<Action> m_nextFrameExecuteActionList;
};

}  // namespace brannock::core
