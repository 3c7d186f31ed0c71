#include "ui/components/animated_kinds.h"

namespace brannock::ui {

void SpineCompletionRoutes::Route(const std::string& animationName, const Delegate<void(engine::TrackEntry&)>& relay) {
    m_routes.Set(animationName, relay);
    Require(GetComponent<engine::SkeletonCompletionListener>())
        .Register(animationName, {this, &SpineCompletionRoutes::OnCompleted});
}

void GameAnimator::PlayCurrentAnimation() {
    Widget().SetEnabled(true);
    Widget().Play(Widget().CurrentState(0), 0, 0);
}

void GameTimeLine::SetSpeed(double value, int index) {
    CheckIndex(index, 1);
    Widget().speed = static_cast<float>(value);
}

std::string GameSpineAnimation::GetCurrentAnimationName(int trackIndex) const {
    const Ref<engine::TrackEntry> entry = Widget().GetCurrent(trackIndex);
    return entry ? entry->animationName : "";
}

bool GameSpineAnimation::OnInitUIComponent() {
    if (!WidgetKind::OnInitUIComponent()) return false;
    m_spineAnimationListener = UIComponentSceneObject()->GetOrAddComponent<engine::SkeletonCompletionListener>();
    m_routes = UIComponentSceneObject()->GetOrAddComponent<SpineCompletionRoutes>();
    SetSelfComponent(m_spineAnimationListener);
    return true;
}

void GameSpineAnimation::PlayAnimation(const std::string& animationName, bool isLoop, const Callback& onCompleted,
                                       bool removeCallBack) {
    if (removeCallBack) {
        m_callbackDict.Clear();
        m_heardNames.clear();
    }
    if (onCompleted) {
        Listeners& listeners = m_callbackDict[animationName];
        // Callbacks that have all been called make way for the new one: scripts replay with a fresh closure each
        // time, and each completion would otherwise call every closure of every earlier play. One not called yet
        // stays, and is called at the next completion.
        if (m_heardNames.erase(animationName)) listeners.Clear();
        listeners.Remove(onCompleted);
        listeners.Add(onCompleted);
    }
    Widget().SetAnimation(0, animationName, isLoop);
    // Registered with `m_spineAnimationListener` through the routes, which it keeps for the name.
    m_routes->Route(animationName, {this, &GameSpineAnimation::OnPlayed});
}

void GameSpineAnimation::OnPlayed(engine::TrackEntry& entry) {
    const Listeners* listeners = m_callbackDict.Find(entry.animationName);
    if (!listeners) return;
    m_heardNames.insert(entry.animationName);
    Report(*listeners, entry.animationName);
}

void GameSpineAnimation::Rehook() {
    Hook(Widget().started, {this, &GameSpineAnimation::OnStart}, onStart.Count());
    Hook(Widget().completed, {this, &GameSpineAnimation::OnComplete}, onComplete.Count());
    Hook(Widget().eventRaised, {this, &GameSpineAnimation::OnEvent}, onEvent.Count());
}

}  // namespace brannock::ui
