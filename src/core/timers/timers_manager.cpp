/*
 * Runs timers with a set number of loops for as long as their owners exist. SetTimer and AddTimers
 * put owner and timer into one list, which belongs to no single TimersManager; Update drops the
 * entries without an owner, advances the others and then removes those that are to be cleared.
 * Actions serve as keys for finding, pausing and clearing.
 */
#include "core/timers/timers_manager.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/scene/scene_object.h"

namespace brannock::core {
namespace {

struct OwnedTimer {
    // An owner that nothing else refers to is as gone as a destroyed one.
    bool HasOwner() const { return owner && !owner.IsOnlyReference(); }
    bool operator==(const OwnedTimer&) const = default;

    Ref<Object> owner;
    Ref<TTimer> timer;
};

std::vector<OwnedTimer> m_Timers;

// Activates an object a set time after being enabled.
struct Delay : engine::Behaviour {
    void OnEnable() override { countDown = delayTime; }
    void OnDisable() override {
        if (go) go->SetActive(false);
    }
    void Update() override {
        if ((countDown -= engine::Time::Delta()) >= 0) return;
        // Keeps the countdown from running out again before the next enabling sets it anew.
        countDown = std::numeric_limits<float>::max();
        go->SetActive(true);
    }

    float delayTime = 1, countDown = 0;
    Ref<engine::SceneObject> go;
};

}  // namespace

// A negative interval becomes 0, which SetTimer refuses, and a loop count of 0 becomes 1.
TTimer::TTimer(float interval, uint32_t loopsCount, Action action)
    : m_Delegate(std::move(action)), m_Interval(std::max(0.f, interval)), m_LoopsCount(std::max(1u, loopsCount)) {}

float TTimer::Duration() const {
    // An interval of 2 with 3 loops lasts 6 seconds. Without an end, the count itself stands in as
    // a very large duration.
    return static_cast<float>(LoopsCount()) * (LoopsCount() == INFINITE ? 1 : m_Interval);
}

float TTimer::RemainingTime() const {
    if (LoopsCount() == INFINITE) return m_Interval > 0 ? Duration() : 0;
    return std::max(0.f, Duration() - m_ElapsedTime);
}

void TTimer::UpdateTimer(float seconds) {
    if (m_bIsPaused) return;
    if (!m_Delegate || m_Interval < 0) {
        m_Interval = 0;
        return;
    }
    if (IsFinished()) {
        // Set to the exact total, so that RemainingTime gives 0 for a timer with an end.
        m_ElapsedTime = m_Interval * static_cast<float>(LoopsCount());
        m_CurrentCycleElapsedTime = m_Interval;
        return;
    }
    m_ElapsedTime += seconds;
    // Measured from the whole elapsed time, so lateness does not add up. With an interval of 2 and
    // ticks of 1.5, the second tick reaches 3, fires and leaves 1; the third reaches 4.5, fires
    // and leaves 0.5. One update fires once at most, so a long tick is caught up over the next
    // ones.
    m_CurrentCycleElapsedTime = m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
    if (m_CurrentCycleElapsedTime <= m_Interval) return;

    m_CurrentCycleElapsedTime -= m_Interval;
    ++m_CurrentLoopsCount;
    // Called last, when the counters already stand for the finished loop, since the action may
    // throw or clear this timer.
    m_Delegate();
}

void TTimer::UpdateActionFromEvent() {
    if (m_InfiniteLoops) m_LoopsCount = INFINITE;
    // The action holds a plain pointer to its timer, so it must not be used after the timer is
    // gone.
    if (m_Event) m_Delegate = [this] { m_Event(); };
}

void TimersManager::SetTimer(const Ref<Object>& owner, TTimer& timer) {
    if (owner.IsNull() || !timer.Delegate() || timer.Interval() <= 0 || timer.LoopsCount() == 0) return;
    // Taken before ClearTimer, which may drop the list's reference to this very timer when it is
    // set again. Clearing first leaves the action with the new entry only.
    const Ref<TTimer> held = timer;
    ClearTimer(timer.Delegate());
    m_Timers.push_back({owner, held});
}

void TimersManager::SetTimer(const Ref<Object>& owner, float interval, uint32_t loopsCount, const Action& action) {
    SetTimer(owner, *MakeRef<TTimer>(interval, loopsCount, action));
}

void TimersManager::AddTimers(const Ref<Object>& owner, const std::vector<Ref<TTimer>>& timers) {
    for (const Ref<TTimer>& timer : timers) {
        if (owner.IsNull() || timer->Interval() <= 0 || timer->LoopsCount() == 0) continue;
        timer->UpdateActionFromEvent();
        m_Timers.push_back({owner, timer});
    }
}

void TimersManager::ClearTimer(const Action& action) {
    std::erase_if(m_Timers, [timer = GetTimerByName(action)](const OwnedTimer& entry) { return entry.timer == timer; });
}

Ref<TTimer> TimersManager::GetTimerByName(const Action& action) {
    const auto found =
        std::ranges::find_if(m_Timers, [&](const OwnedTimer& entry) { return entry.timer->Delegate() == action; });
    // An empty action would match a timer that has none, so it is ruled out and finds nothing.
    return action && found != m_Timers.end() ? found->timer : nullptr;
}

void TimersManager::SetPaused(const Action& action, bool bPause) {
    if (const Ref<TTimer> timer = GetTimerByName(action)) timer->SetPaused(bPause);
}

void TimersManager::Update() {
    if (m_bPaused) return;
    // Must come before the copy below, whose additional references would hide that an owner has no
    // others.
    std::erase_if(m_Timers, [](const OwnedTimer& entry) { return !entry.HasOwner(); });
    for (const OwnedTimer& entry : std::vector(m_Timers)) {
        // An earlier action in this loop may have destroyed the owner or cleared the entry. Timers
        // added meanwhile wait for the next Update.
        if (entry.owner && Contains(m_Timers, entry)) entry.timer->UpdateTimer(engine::Time::Delta());
    }
    std::erase_if(m_Timers, [](const OwnedTimer& entry) { return entry.timer->ShouldClear(); });
}

void DescribeTimers(TypeRegistry& types) {
    types.NativeClass<TTimer>("TTimer")
        .Field("m_Interval", &TTimer::m_Interval)
        .Field("m_InfiniteLoops", &TTimer::m_InfiniteLoops)
        .Field("m_LoopsCount", &TTimer::m_LoopsCount);
    types.NativeClass<TimersManager, engine::Behaviour>("TimersManager");
    types.NativeClass<Delay, engine::Behaviour>("Delay").Field("delayTime", &Delay::delayTime).Field("go", &Delay::go);
}

}  // namespace brannock::core
