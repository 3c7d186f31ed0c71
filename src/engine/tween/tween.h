// Values that move over time. A tween plays by itself from the next tween step on:
//
//     TweenLocalScale(transform, Vector3(1), 0.3f).SetEase(Ease::OutBack).OnComplete(done);
//
// Keep a `Ref<Tween>` to stop it later.
#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/number.h"
#include "engine/tween/ease.h"

namespace brannock::engine {

class Transform;

enum class LoopType { Restart, Yoyo };

// Each step writes the value and then calls the update callback. An error while writing kills the tween; one in a
// callback is only logged.
class Tween : public Object {
public:
    static constexpr int kEndless = -1;

    // `write` gets the eased progress, which is exactly 1 at the end. `prepare` runs once, after the delay.
    static Tween& Start(float duration, Delegate<void(float)> write, Action prepare = {});

    Tween& SetDelay(float seconds) {
        m_delay = seconds;
        return *this;
    }
    Tween& SetEase(Ease ease) {
        m_ease = ease;
        return *this;
    }
    Tween& SetEase(Delegate<float(float)> curve) {
        m_curve = std::move(curve);
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& IgnoreTimeScale(bool ignore = true) {
        m_ignoresTimeScale = ignore;
        return *this;
    }
    // The tween dies silently once its owner is destroyed.
    Tween& SetOwner(Ref<Object> owner) {
        m_owner = std::move(owner);
        return *this;
    }
    // An owner under which `KillTweens` finds the tween.
    Tween& SetTarget(Ref<Object> target) {
        m_isTargeted = true;
        return SetOwner(std::move(target));
    }

    // Each replaces the callback set before.
    Tween& OnStart(Action callback) {
        m_onStart = std::move(callback);
        return *this;
    }
    Tween& OnUpdate(Action callback) {
        m_onUpdate = std::move(callback);
        return *this;
    }
    Tween& OnStepComplete(Action callback) {
        m_onStepComplete = std::move(callback);
        return *this;
    }
    Tween& OnComplete(Action callback) {
        m_onComplete = std::move(callback);
        return *this;
    }
    // Each runs after the callback set before.
    Tween& AlsoOnUpdate(Action callback) {
        m_onUpdate = Both(std::move(m_onUpdate), std::move(callback));
        return *this;
    }
    Tween& AlsoOnComplete(Action callback) {
        m_onComplete = Both(std::move(m_onComplete), std::move(callback));
        return *this;
    }
    // What `SetTarget` set, else null.
    Ref<Object> Target() const { return m_isTargeted ? m_owner : nullptr; }

    // Neither finished nor killed.
    bool IsActive() const { return m_isActive && (m_owner || m_owner.IsNull()); }
    bool IsPlaying() const { return IsActive() && !m_isPaused; }
    // Whether the tween step under way has yet to move it, and ends it then. False outside a step.
    bool EndsInThisStep() const;
    void Pause() { m_isPaused = true; }
    void Play() { m_isPaused = false; }
    // Completing jumps to the end and calls the callbacks, unless the tween is endless or over.
    void Kill(bool complete = false);

private:
    friend int KillTweens(const Object& target, bool complete);
    friend int PauseTweens(const Object& target);

    static void StepAll();
    static Action Both(Action first, Action second);
    void Advance(float seconds);
    void MoveTo(float elapsed);
    float StepSeconds() const;
    bool IsOverAt(float elapsed) const;
    float Eased(float t) const { return m_curve ? m_curve(t) : Evaluate(m_ease, t); }

    Delegate<void(float)> m_write;
    Delegate<float(float)> m_curve;
    Action m_prepare, m_onStart, m_onUpdate, m_onStepComplete, m_onComplete;
    Ref<Object> m_owner;
    float m_duration = 0, m_delay = 0, m_elapsed = 0;
    int m_loops = 1, m_loopsDone = 0;
    unsigned m_steppedIn = 0;  // The last tween step that has moved it, or that it was started in.
    Ease m_ease = Ease::Unset;
    LoopType m_loopType = LoopType::Restart;
    bool m_isActive = true, m_hasStarted = false, m_isPaused = false, m_isTargeted = false, m_ignoresTimeScale = false;
};

// Returns how many there were.
int KillTweens(const Object& target, bool complete = false);
// They stay, to be played again through their `Ref`. Returns how many there were.
int PauseTweens(const Object& target);

// From one value to another.
template <class T>
Tween& TweenValue(T from, T to, float duration, std::type_identity_t<Delegate<void(T)>> set) {
    return Tween::Start(duration, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

// From whatever the property holds once the delay is over. The object is the tween's target.
template <class O, class C, class D, class Got, class T>
Tween& TweenProperty(O& object, Got (C::*get)() const, void (D::*set)(T), std::remove_cvref_t<T> to, float duration) {
    const auto from = std::make_shared<decltype(to)>();
    const auto write = [=, &object](float t) { (object.*set)(t == 1 ? to : LerpUnclamped(*from, to, t)); };
    return Tween::Start(duration, write, [=, &object] { *from = (object.*get)(); }).SetTarget(object);
}

// Calls back after that much game time.
Tween& DelayedCall(float seconds, Action callback);

Tween& TweenPosition(Transform& transform, Vector3 to, float duration);
Tween& TweenLocalPosition(Transform& transform, Vector3 to, float duration);
Tween& TweenLocalScale(Transform& transform, Vector3 to, float duration);
// Each angle turns the shortest way.
Tween& TweenLocalRotation(Transform& transform, Vector3 toEulerAngles, float duration);

}  // namespace brannock::engine
