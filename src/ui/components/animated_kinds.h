// The kinds that play something: clips, timelines, skeletons and particles. Destroying one leaves its widget's
// relays hooked: while the widget plays on, the scripts' lists hear it under the old id, until that id is reused.
// Each kind's widget stands for its field of the widget: `m_uiSkeletonGraphicComponent`, `m_animatorComponent`,
// `animation`, `m_playableDirector` and `m_particle`.
#pragma once

#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/clip_players.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "ui/components/ui_component.h"

namespace brannock::ui {

class GameAnimation : public WidgetKind<engine::Animation, GameUIComponent> {
public:
    engine::Animation& AnimationComponent() const { return Widget(); }
    void PlayAnimation(const std::string& animationName) { Widget().Play(animationName); }
    void StopAnimation() { Widget().Stop(); }
};
// The widget stands for `m_particle` in both.
class GameParticleSystem : public WidgetKind<engine::ParticleSystem, GameUIComponent> {
public:
    void Play() { Widget().Play(); }
};
class GameUIParticle : public WidgetKind<engine::UIParticle, GameUIComponent> {
public:
    void Play() { Widget().System().Play(); }
    void Stop() { Widget().System().Stop(); }
    void Clear() { Widget().System().Clear(); }
    void Pause() { Widget().System().Pause(); }
};
class GameAnimator : public WidgetKind<engine::Animator> {
public:
    engine::Animator& AnimatorComponent() const { return Widget(); }
    void SetTrigger(const std::string& name) { Widget().SetTrigger(name); }
    void SetBool(const std::string& name, bool value) { Widget().SetBool(name, value); }
    void SetIngeger(const std::string& name, int value) { Widget().SetInteger(name, value); }
    // Weights are whole numbers.
    void SetLayerWeight(int layerIndex, int weight) { Widget().SetLayerWeight(layerIndex, static_cast<float>(weight)); }
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration) {
        Widget().CrossFade(stateName, normalizedTransitionDuration);
    }
    // The defaults stand for any layer that has the state, and no start time.
    void Play(const std::string& stateName, int layer = engine::Animator::kAnyLayer, float normalizedTime = -INFINITY) {
        Widget().Play(stateName, layer, normalizedTime);
    }
    void Update(float deltaTime) { Widget().Advance(deltaTime); }
    // Switches the animator on, and plays the current state of layer 0 again from its start.
    void PlayCurrentAnimation();
};

class GameTimeLine : public WidgetKind<engine::PlayableDirector> {
public:
    using Callback = GameUIComponentTimelineCallback;

    engine::PlayableDirector& TimeLineComponent() const { return Widget(); }
    void PlayTimeLine() { Widget().Play(); }
    engine::PlayableDirector::PlayState State() const { return Widget().State(); }
    double Time() const { return Widget().Time(); }
    void SetTime(double value) { Widget().SetTime(value); }
    double Duration() const { return Widget().Duration(); }
    // Of the root playable, the only one that a timeline has. The scripts pass a double; the clocks are floats.
    void SetSpeed(double value, int index = 0);

    void AddTimeLineStoppedCallback(const Callback& onTimelineStoppedHandler) {
        m_onTimelineStoppedHandler.Add(onTimelineStoppedHandler);
        Rehook();
    }
    void RemoveTimeLineStoppedCallback(const Callback& onTimelineStoppedHandler) {
        m_onTimelineStoppedHandler.Remove(onTimelineStoppedHandler);
        Rehook();
    }

private:
    void Rehook() { Hook(Widget().stopped, {this, &GameTimeLine::OnStopped}, m_onTimelineStoppedHandler.Count()); }
    void OnStopped() { Report(m_onTimelineStoppedHandler); }

    Event<void(int)> m_onTimelineStoppedHandler;
};

// Hands a skeleton's completions to the component that played each animation last. The completion listener keeps the
// first relay that it is given for a name for ever, so every component over one skeleton registers this one; else a
// component made anew over a kept skeleton would never hear the completions of what it plays.
class SpineCompletionRoutes : public engine::Behaviour {
public:
    void Route(const std::string& animationName, const Delegate<void(engine::TrackEntry&)>& relay);

private:
    void OnCompleted(engine::TrackEntry& entry) { m_routes.ValueOr(entry.animationName).CallIfSet(entry); }
    void DropReferences() override { m_routes.Clear(); }

    OrderedMap<std::string, Delegate<void(engine::TrackEntry&)>> m_routes;
};

// Its enable switch acts on the completion listener, and leaves the graphic playing.
class GameSpineAnimation : public WidgetKind<engine::SkeletonGraphic> {
public:
    using Callback = GameUIComponentSpineAnimationCallback;
    using EventCallback = GameUIComponentSpineAnimationEventCallback;

    // On track 0. The callback hears every completion of that animation, also of later plays, until a play with
    // `removeCallBack` forgets those of all animations.
    void PlayAnimation(const std::string& animationName, bool isLoop, const Callback& onAnimationPlayCompletedCallback,
                       bool removeCallBack = false);
    engine::SkeletonGraphic& SkeletonGraphicComponent() const { return Widget(); }
    // Taken at the next initialisation, which `Initialize(true)` makes even of an initialised graphic.
    void InitialSkinName(const std::string& name) { Widget().initialSkinName = name; }
    void Initialize(bool value) { Widget().Initialize(value); }
    void SetNativeSize() { Widget().SetNativeSize(); }
    void SetSkin(const std::string& name) { Widget().SetSkin(name); }
    void SetEmptyAnimation(int trackIndex, float mixDuration) { Widget().SetEmptyAnimation(trackIndex, mixDuration); }
    void SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
        Widget().SetAnimation(trackIndex, animationName, loop);
    }
    // Empty when the track plays nothing.
    std::string GetCurrentAnimationName(int trackIndex) const;
    brannock::Color Color() const { return Widget().GetColor(); }
    void SetColor(brannock::Color value) { Widget().SetColor(value); }
    void SetSpineColor(const std::string& colorStr) { SetColor(ParseColor(colorStr)); }
    void SetNullSkeletonDataAsset() { Widget().SetData(nullptr); }
    bool GetIsNullSkeletonDataAsset() const { return !Widget().Data(); }

    void AddStart(const GameUIComponentSpineAnimationStartCallback& onValueChangeCallback) {
        Listen(onStart, onValueChangeCallback);
    }
    void RemoveStart(const GameUIComponentSpineAnimationStartCallback& onValueChangeCallback) {
        Forget(onStart, onValueChangeCallback);
    }
    void AddComplete(const GameUIComponentSpineAnimationCompleteCallback& onValueChangeCallback) {
        Listen(onComplete, onValueChangeCallback);
    }
    void RemoveComplete(const GameUIComponentSpineAnimationCompleteCallback& onValueChangeCallback) {
        Forget(onComplete, onValueChangeCallback);
    }
    void AddEvent(const EventCallback& onValueChangeCallback) { Listen(onEvent, onValueChangeCallback); }
    void RemoveEvent(const EventCallback& onValueChangeCallback) { Forget(onEvent, onValueChangeCallback); }

private:
    using Listeners = Event<void(int, const std::string&)>;

    bool OnInitUIComponent() override;
    void Listen(auto& listeners, const auto& callback) {
        listeners.Add(callback);
        Rehook();
    }
    void Forget(auto& listeners, const auto& callback) {
        listeners.Remove(callback);
        Rehook();
    }
    void Rehook();
    void OnStart(engine::TrackEntry& entry) { Report(onStart, entry.animationName); }
    void OnComplete(engine::TrackEntry& entry) { Report(onComplete, entry.animationName); }
    void OnEvent(engine::TrackEntry& entry, const std::string& name) { Report(onEvent, entry.animationName, name); }
    void OnPlayed(engine::TrackEntry& entry);

    Ref<engine::SkeletonCompletionListener> m_spineAnimationListener;
    Ref<SpineCompletionRoutes> m_routes;
    Listeners onStart, onComplete;
    Event<void(int, const std::string&, const std::string&)> onEvent;
    OrderedMap<std::string, Listeners> m_callbackDict;
    // The names whose callbacks have all been called since their last play that brought one.
    std::set<std::string> m_heardNames;
};

}  // namespace brannock::ui
