/*
 * Keeps the running tweens in one list and moves them once per tween phase. `StepAll` calls
 * `Advance`, which uses up the delay and passes the rest of the step to `MoveTo`; that one writes
 * the value and calls the callbacks. Killing a tween merely marks it, and the end of `StepAll` is
 * the one place that takes tweens off the list. Callbacks may therefore start or kill tweens while
 * the list is being walked.
 */
#include "engine/tween/tween.h"

#include "base/log.h"
#include "engine/frame.h"
#include "engine/scene/transform.h"

namespace brannock::engine {
namespace {

std::vector<Ref<Tween>> g_tweens;
unsigned g_step = 0;
bool g_isStepping = false;

void CallGuarded(const Action& callback) {
    if (callback) Guarded(callback);
}

}  // namespace

Tween& Tween::Start(float duration, Delegate<void(float)> write, Action prepare) {
    // The first tween ever started hooks `StepAll` into the phase; later calls skip this.
    [[maybe_unused]] static const bool joined = [] {
        OnPhase(Phase::Tweens).Add(&StepAll);
        return true;
    }();
    Tween& tween = *g_tweens.emplace_back(MakeRef<Tween>());
    tween.m_duration = duration > 0 ? duration : 0;
    tween.m_write = std::move(write);
    tween.m_prepare = std::move(prepare);
    tween.m_steppedIn = g_step;  // One started in a step waits for the next.
    return tween;
}

// Each is guarded by itself, so an error in the first does not keep the second from running.
Action Tween::Both(Action first, Action second) {
    if (!first) return second;
    return [first = std::move(first), second = std::move(second)] {
        CallGuarded(first);
        CallGuarded(second);
    };
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops < 0 ? kEndless : std::max(1, loops);
    m_loopType = type;
    return *this;
}

void Tween::StepAll() {
    ++g_step;
    g_isStepping = true;
    // One that a callback starts waits for the next step.
    for (size_t i = 0, count = g_tweens.size(); i < count; ++i) {
        Tween& tween = *g_tweens[i];
        if (!tween.IsPlaying()) continue;
        tween.m_steppedIn = g_step;
        tween.Advance(tween.StepSeconds());
    }
    g_isStepping = false;
    std::erase_if(g_tweens, [](const Ref<Tween>& tween) {
        if (tween->IsActive()) return false;
        *tween = Tween();  // Its callbacks may hold whoever still holds the tween.
        // A fresh `Tween` is active by default, and a `Ref` kept elsewhere must still see this one
        // as over.
        tween->m_isActive = false;
        return true;
    });
}

// For a callback that asks about a tween further down the list, which this step has not reached
// yet.
bool Tween::EndsInThisStep() const {
    if (!g_isStepping || m_steppedIn == g_step || !IsPlaying()) return false;
    // As `Advance` will move it.
    const float seconds = StepSeconds();
    const float delay = m_delay - seconds;
    return delay <= 0 && IsOverAt(m_elapsed + std::min(seconds, -delay));
}

float Tween::StepSeconds() const { return m_ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

bool Tween::IsOverAt(float elapsed) const {
    // Without a duration a tween is over at its first move, even an endless one.
    return m_duration == 0 || (m_loops != kEndless && elapsed / m_duration >= static_cast<float>(m_loops));
}

void Tween::Advance(float seconds) {
    m_delay -= seconds;
    if (m_delay > 0) return;
    // Only the time beyond the delay counts: a delay of 0.1 in a step of 0.25 moves the tween by
    // 0.15. The delay is then zeroed, so that the next step counts in full.
    MoveTo(m_elapsed + std::min(seconds, -std::exchange(m_delay, 0.f)));
}

void Tween::MoveTo(float elapsed) {
    m_elapsed = elapsed;
    if (!std::exchange(m_hasStarted, true)) {
        if (!Guarded([&] { m_prepare.CallIfSet(); })) return Kill();
        CallGuarded(m_onStart);
        if (!IsActive()) return;
    }

    const float cycles = m_duration > 0 ? elapsed / m_duration : INFINITY;
    const bool isOver = IsOverAt(elapsed);
    // With a duration of 2, 2.6 seconds are 1.3 cycles: one loop done, 0.3 along the next, which
    // Yoyo turns into 0.7. Once over, `along` is set to 1, as an infinite `elapsed` would give no
    // number here. A Yoyo of two loops thus ends at 0.
    const int loopsDone = isOver ? std::max(1, m_loops) : TruncateToInt(cycles);
    const int loop = isOver ? loopsDone - 1 : loopsDone;
    const float along = isOver ? 1 : cycles - std::floor(cycles);
    const float t = m_loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - along : along;

    // Before the callbacks, so that a completing `Kill` from one of them does not finish the tween
    // a second time.
    if (isOver) m_isActive = false;
    if (!Guarded([&] { m_write.CallIfSet(Eased(t)); })) return Kill();
    CallGuarded(m_onUpdate);
    // Called once, even when a long step passes several loops.
    if (std::exchange(m_loopsDone, loopsDone) != loopsDone) CallGuarded(m_onStepComplete);
    if (isOver) CallGuarded(m_onComplete);
}

void Tween::Kill(bool complete) {
    if (complete && IsActive() && m_loops != kEndless) MoveTo(INFINITY);
    m_isActive = false;
}

int KillTweens(const Object& target, bool complete) {
    int killed = 0;
    // Completing runs callbacks that may start tweens, hence the index and the count taken
    // beforehand.
    for (size_t i = 0, count = g_tweens.size(); i < count; ++i) {
        Tween& tween = *g_tweens[i];
        if (!tween.m_isTargeted || tween.m_owner != &target || !tween.IsActive()) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

int PauseTweens(const Object& target) {
    int paused = 0;
    for (const Ref<Tween>& tween : g_tweens) {
        if (!tween->m_isTargeted || tween->m_owner != &target || !tween->IsPlaying()) continue;
        tween->Pause();
        ++paused;
    }
    return paused;
}

Tween& DelayedCall(float seconds, Action callback) { return Tween::Start(seconds, {}).OnComplete(std::move(callback)); }

Tween& TweenPosition(Transform& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween& TweenLocalPosition(Transform& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween& TweenLocalScale(Transform& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween& TweenLocalRotation(Transform& transform, Vector3 to, float duration) {
    const auto turn = std::make_shared<Vector3>();
    const auto measure = [=, &transform] {
        const Vector3 from = transform.LocalEulerAngles();
        *turn = {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    };
    // Counted back from the goal. From 350 to 10 the turn is 20, so the angle goes from -10
    // through 0 to exactly 10.
    const auto write = [=, &transform](float t) { transform.SetLocalEulerAngles(to - *turn * (1 - t)); };
    return Tween::Start(duration, write, measure).SetTarget(transform);
}

}  // namespace brannock::engine
