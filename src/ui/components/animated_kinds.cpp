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
    if (removeCallBack) m_callbackDict.Clear();
    if (onCompleted) {
        // A play's callback takes the place of the name's earlier ones: scripts replay with a fresh closure each
        // time, and each completion would otherwise call every closure of every earlier play.
        Listeners& listeners = m_callbackDict[animationName];
        listeners.Clear();
        listeners.Add(onCompleted);
    }
    Widget().SetAnimation(0, animationName, isLoop);
    // Registered with `m_spineAnimationListener` through the routes, which it keeps for the name.
    m_routes->Route(animationName, {this, &GameSpineAnimation::OnPlayed});
}

void GameSpineAnimation::OnPlayed(engine::TrackEntry& entry) {
    Report(m_callbackDict.ValueOr(entry.animationName), entry.animationName);
}

void GameSpineAnimation::Rehook() {
    Hook(Widget().started, {this, &GameSpineAnimation::OnStart}, m_onStart.Count());
    Hook(Widget().completed, {this, &GameSpineAnimation::OnComplete}, m_onComplete.Count());
    Hook(Widget().eventRaised, {this, &GameSpineAnimation::OnEvent}, m_onEvent.Count());
}

}  // namespace brannock::ui
