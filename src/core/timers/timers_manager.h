// Timers that belong to objects and end with them, ticked by a scene component.
#pragma once

#include "engine/scene/component.h"

namespace brannock::core {

// The schedule and progress of one action. The clocks and counters are private and only the two
// friends can write them; other callers can read them, pause the timer and use m_Event.
class TTimer : public Object {
public:
    // A sentinel, not a real count: IsFinished tests for it first, so a timer with this loop count
    // never finishes.
    static constexpr uint32_t INFINITE = UINT32_MAX;

    TTimer() = default;
    TTimer(float interval, uint32_t loopsCount, Action action);

    float Interval() const { return m_Interval; }
    uint32_t LoopsCount() const { return m_LoopsCount; }
    uint32_t CurrentLoopsCount() const { return m_CurrentLoopsCount; }
    // Unsigned: 3 loops with 1 done leave 2. An endless timer gives UINT32_MAX less the loops
    // done, so after the first loop the result no longer equals INFINITE.
    uint32_t RemainingLoopsCount() const { return LoopsCount() - m_CurrentLoopsCount; }
    float Duration() const;
    float ElapsedTime() const { return m_ElapsedTime; }
    float RemainingTime() const;
    float CurrentCycleElapsedTime() const { return m_CurrentCycleElapsedTime; }
    // A frame can carry the cycle clock past the interval, hence the floor: interval 2 with 2.3
    // elapsed gives 0, not -0.3.
    float CurrentCycleRemainingTime() const { return std::max(0.f, m_Interval - m_CurrentCycleElapsedTime); }
    const Action& Delegate() const { return m_Delegate; }
    bool IsPaused() const { return m_bIsPaused; }
    void SetPaused(bool bPause) { m_bIsPaused = bPause; }
    // Only once the firings are done: the remaining time reaches 0 a step before the last of them.
    bool ShouldClear() const { return !m_Delegate || IsFinished(); }

    // By frequency: the timer with the shorter interval is the greater.
    std::partial_ordering operator<=>(const TTimer& other) const { return other.m_Interval <=> m_Interval; }

    // The listeners of a timer that a scene configures.
    Event<void()> m_Event;

private:
    friend class TimersManager;
    friend void DescribeTimers(TypeRegistry& types);

    // A loop count of 0 is finished before the first firing, since 0 >= 0.
    bool IsFinished() const { return LoopsCount() != INFINITE && m_CurrentLoopsCount >= LoopsCount(); }
    void UpdateTimer(float seconds);
    void UpdateActionFromEvent();

    Action m_Delegate;
    float m_Interval = 0, m_ElapsedTime = 0, m_CurrentCycleElapsedTime = 0;
    uint32_t m_LoopsCount = 1, m_CurrentLoopsCount = 0;
    bool m_InfiniteLoops = false, m_bIsPaused = false;
};

// A request without an owner, an action or a positive interval is ignored.
class TimersManager : public engine::Behaviour {
public:
    // These replace a timer of the same action.
    static void SetTimer(const Ref<Object>& owner, TTimer& timer);
    static void SetTimer(const Ref<Object>& owner, float interval, uint32_t loopsCount, const Action& action);
    static void SetTimer(const Ref<Object>& owner, float interval, const Action& action) {
        SetTimer(owner, interval, 1, action);
    }
    static void SetLoopableTimer(const Ref<Object>& owner, float interval, const Action& action) {
        SetTimer(owner, interval, TTimer::INFINITE, action);
    }
    static void AddTimers(const Ref<Object>& owner, const std::vector<Ref<TTimer>>& timers);
    static void ClearTimer(const Action& action);

    // The key is the action, despite the name. The result is a null Ref when no timer matches,
    // which IsTimerActive and Ask both test for.
    static Ref<TTimer> GetTimerByName(const Action& action);
    static bool IsTimerActive(const Action& action) { return !GetTimerByName(action).IsNull(); }
    // False stands both for a running timer and for no timer; IsTimerActive tells the two apart.
    static bool IsTimerPaused(const Action& action) { return Ask(action, &TTimer::IsPaused, false); }
    static void SetPaused(const Action& action, bool bPause);
    static float Interval(const Action& action) { return Ask(action, &TTimer::Interval, 0.f); }
    static float Duration(const Action& action) { return Ask(action, &TTimer::Duration, 0.f); }
    static uint32_t LoopsCount(const Action& action) { return Ask(action, &TTimer::LoopsCount, 0u); }
    static uint32_t CurrentLoopsCount(const Action& action) { return Ask(action, &TTimer::CurrentLoopsCount, 0u); }
    static uint32_t RemainingLoopsCount(const Action& action) { return Ask(action, &TTimer::RemainingLoopsCount, 0u); }
    // From here on a missing timer reads as -1, because 0 is a valid answer for a clock that has
    // just started or run out.
    static float RemainingTime(const Action& action) { return Ask(action, &TTimer::RemainingTime, -1.f); }
    static float ElapsedTime(const Action& action) { return Ask(action, &TTimer::ElapsedTime, -1.f); }
    static float CurrentCycleElapsedTime(const Action& action) {
        return Ask(action, &TTimer::CurrentCycleElapsedTime, -1.f);
    }
    static float CurrentCycleRemainingTime(const Action& action) {
        return Ask(action, &TTimer::CurrentCycleRemainingTime, -1.f);
    }

    // Kept apart from the pause flag of each timer, so returning to the application does not
    // resume a timer that was paused on its own.
    void OnApplicationPause(bool isPaused) override { m_bPaused = isPaused; }

private:
    // T is deduced from both the query and the fallback, so their types must match exactly: 0u for
    // a uint32_t getter, 0.f for a float one. A plain 0 would not compile for either.
    template <class T>
    static T Ask(const Action& action, T (TTimer::*query)() const, T fallback) {
        // The Ref is held in a local while the query runs, so one lookup serves both the null test
        // and the call.
        const Ref<TTimer> timer = GetTimerByName(action);
        return timer ? (*timer.*query)() : fallback;
    }

    void Update() override;

    bool m_bPaused = false;
};

void DescribeTimers(TypeRegistry& types);

}  // namespace brannock::core
