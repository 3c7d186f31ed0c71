// The kinds that play something: clips, timelines, skeletons and particles.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_players.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "ui/components/ui_component.h"

namespace brannock::ui {

class GameAnimation : public WidgetKind<engine::Animation, GameUIComponent> {};
class GameParticleSystem : public WidgetKind<engine::ParticleSystem, GameUIComponent> {};
class GameUIParticle : public WidgetKind<engine::UIParticle, GameUIComponent> {};
class GameAnimator : public WidgetKind<engine::Animator> {};

class GameTimeLine : public WidgetKind<engine::PlayableDirector> {
public:
    using Callback = GameUIComponentEventCallback;

    void AddTimeLineStoppedCallback(const Callback& callback) { m_listeners.Add(callback), Rehook(); }
    void RemoveTimeLineStoppedCallback(const Callback& callback) { m_listeners.Remove(callback), Rehook(); }
    void RemoveAllEventListeners() override;

private:
    void Rehook() { Hook(Widget().stopped, {this, &GameTimeLine::OnStopped}, m_listeners.Count()); }
    void OnStopped() { Report(m_listeners); }

    Event<void(int)> m_listeners;
};

// Its enable switch acts on the completion listener, and leaves the graphic playing.
class GameSpineAnimation : public WidgetKind<engine::SkeletonGraphic> {
public:
    using Callback = GameUIComponentSpineAnimationCallback;
    using EventCallback = GameUIComponentSpineAnimationEventCallback;

    // On track 0. The callback hears every completion of that animation, also of later plays, until a play with
    // `removeCallBack` forgets those of all animations.
    void PlayAnimation(const std::string& animationName, bool isLoop, const Callback& onCompleted, bool removeCallBack);

    void AddStart(const Callback& callback) { m_onStart.Add(callback), Rehook(); }
    void RemoveStart(const Callback& callback) { m_onStart.Remove(callback), Rehook(); }
    void AddComplete(const Callback& callback) { m_onComplete.Add(callback), Rehook(); }
    void RemoveComplete(const Callback& callback) { m_onComplete.Remove(callback), Rehook(); }
    void AddEvent(const EventCallback& callback) { m_onEvent.Add(callback), Rehook(); }
    void RemoveEvent(const EventCallback& callback) { m_onEvent.Remove(callback), Rehook(); }
    void RemoveAllEventListeners() override;

private:
    using Listeners = Event<void(int, const std::string&)>;

    bool OnInitUIComponent() override;
    void Rehook();
    void OnStart(engine::TrackEntry& entry) { Report(m_onStart, entry.animationName); }
    void OnComplete(engine::TrackEntry& entry) { Report(m_onComplete, entry.animationName); }
    void OnEvent(engine::TrackEntry& entry, const std::string& name) { Report(m_onEvent, entry.animationName, name); }
    void OnPlayed(engine::TrackEntry& entry);

    Ref<engine::SkeletonCompletionListener> m_spineAnimationListener;
    Listeners m_onStart, m_onComplete;
    Event<void(int, const std::string&, const std::string&)> m_onEvent;
    OrderedMap<std::string, Listeners> m_callbackDict;
};

}  // namespace brannock::ui
