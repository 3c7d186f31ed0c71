#include "map/characters/spine_action.h"

#include "base/reflection/type_registry.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {

using engine::SkeletonAnimation;

void SpineAction::PlayAnim(const std::string& animationName, const FinishCallback& onFinish, bool immediatelySwitch,
                           bool isLoop) {
    animName = animationName;
    const Ref<SkeletonAnimation> longest = GetSpineActionLength().longest;
    if (!longest) return onFinish.CallIfSet(animName);
    m_onFinish = onFinish;
    longest->GetSceneObject().GetOrAddComponent<engine::SkeletonCompletionListener>()->Register(
        animName, {this, &SpineAction::OnSpineActionFinishCallback});
    PlaySpineActionInternal(immediatelySwitch, isLoop);
}

Ref<SkeletonAnimation> SpineAction::PlayAnim(const std::string& animationName) {
    animName = animationName;
    PlaySpineActionInternal(false, false);
    return GetSpineActionLength().longest;
}

void SpineAction::PlayAnim(const FinishCallback& onFinish) {
    if (!GetSceneObject().IsActiveSelf()) return;
    m_onFinish = onFinish;
    PlaySpineActionInternal(false, false);
}

void SpineAction::PlaySpineActionImmediately() {
    StopAllRoutines();
    PlaySpineActionInternal(false, false);
}

float SpineAction::GetDuration(bool calculateDelay) const {
    return skeleAnims.empty() ? 0 : deltaTime * static_cast<float>(skeleAnims.size()) + (calculateDelay ? delay : 0);
}

SpineAction::Length SpineAction::GetSpineActionLength() const {
    Length length{delay, nullptr};
    const auto consider = [&](size_t step, float seconds, const Ref<SkeletonAnimation>& skeleton) {
        const float end = deltaTime * static_cast<float>(step) + seconds;
        if (!length.longest || end > length.endTime) length = {std::max(end, length.endTime), skeleton};
    };
    size_t nestedCount = 0;
    for (size_t i = 0; i < spineActions.size(); ++i) {
        if (!spineActions[i]) continue;
        const Length nested = spineActions[i]->GetSpineActionLength();
        consider(i, nested.endTime, nested.longest);
        ++nestedCount;
    }
    for (size_t i = 0; i < skeleAnims.size(); ++i) {
        // From its data, since a skeleton that has been hidden all along has not woken.
        if (!skeleAnims[i] || !skeleAnims[i]->Data()) continue;
        if (const auto* motion = skeleAnims[i]->Data()->animations.Find(animName))
            consider(nestedCount + i, motion->duration, skeleAnims[i]);
    }
    return length;
}

void SpineAction::PlaySpineActionInternal(bool immediatelySwitch, bool isLoop) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    if (immediatelySwitch) StopAllRoutines();
    if (!spineActions.empty()) {
        StartRoutine(PlayNested(immediatelySwitch, isLoop));
    } else if (!skeleAnims.empty()) {
        StartRoutine(PlaySkeletons(animName, isLoop));
    } else {
        m_onFinish.CallIfSet(animName);
    }
}

engine::Routine SpineAction::PlayNested(bool isImmediate, bool isLoop) {
    if (delay > 0 && !isImmediate) co_await engine::WaitForSeconds(delay);
    for (size_t i = 0; i < spineActions.size(); ++i) {
        const Ref<SpineAction> action = spineActions[i];
        if (!action || !action->GetSceneObject().IsActiveSelf()) continue;
        action->animName = animName;
        action->PlaySpineActionInternal(isImmediate, isLoop);
        if (deltaTime > 0 && !isImmediate) co_await engine::WaitForSeconds(deltaTime);
    }
}

engine::Routine SpineAction::PlaySkeletons(std::string name, bool isLoop) {
    for (const Ref<SkeletonAnimation>& skeleton : skeleAnims) {
        if (skeleton && (needAutoHide || name == "appear")) skeleton->GetSceneObject().SetActive(false);
    }
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    for (size_t i = 0; i < skeleAnims.size(); ++i) {
        const Ref<SkeletonAnimation> skeleton = skeleAnims[i];
        if (!skeleton) continue;
        skeleton->GetSceneObject().SetActive(true);
        if (!skeleton->FindAnimation(name)) continue;
        skeleton->SetEnabled(true);
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, name, isLoop);
        if (deltaTime > 0) co_await engine::WaitForSeconds(deltaTime);
    }
}

void SpineActionGroup::PlaySkinAnimationNew(const std::string& animationName, const Action& onFinish, bool isLoop) {
    animName = animationName;
    m_onAllFinished = onFinish;
    PlaySpineActionInOrder(false, isLoop);
}

void SpineActionGroup::PlaySpineActionInOrder(bool immediatelySwitch, bool isLoop) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    m_totalCount = static_cast<int>(std::ranges::count_if(spineActionArr, [](auto& action) { return bool(action); }));
    m_finishedCount = 0;
    if (m_totalCount == 0) return m_onAllFinished.CallIfSet();
    if (immediatelySwitch) StopAllRoutines();
    StartRoutine(PlayActions(animName, immediatelySwitch, isLoop));
}

engine::Routine SpineActionGroup::PlayActions(std::string name, bool isImmediate, bool isLoop) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    for (const Ref<SpineAction>& action : std::vector(spineActionArr)) {
        if (action) action->PlayAnim(name, {this, &SpineActionGroup::OnSpineActionPlayComplete}, isImmediate, isLoop);
    }
}

void SpineActionGroup::OnSpineActionPlayComplete(const std::string& name) {
    if (name == animName && ++m_finishedCount >= m_totalCount) m_onAllFinished.CallIfSet();
}

void SpineActionGroup::EditorTestPlayAni() {
    m_isTesting = !m_isTesting;
    const Action endTest = [self = Ref(this)] { self->m_isTesting = false; };
    m_isTesting ? PlaySkinAnimationNew(testSpineName, endTest, false) : PlaySkinAnimationNew("idle", nullptr, false);
}

void DescribeSpineActions(TypeRegistry& types) {
    types.NativeClass<SpineAction, engine::Behaviour>("SpineAction")
        .Field("delay", &SpineAction::delay)
        .Field("deltaTime", &SpineAction::deltaTime)
        .Field("animName", &SpineAction::animName)
        .Field("spineActions", &SpineAction::spineActions)
        .Field("skeleAnims", &SpineAction::skeleAnims)
        .Field("needAutoHide", &SpineAction::needAutoHide);
    types.NativeClass<SpineActionGroup, engine::Behaviour>("SpineActionGroup")
        .Field("spineActionArr", &SpineActionGroup::spineActionArr)
        .Field("animName", &SpineActionGroup::animName)
        .Field("testSpineName", &SpineActionGroup::testSpineName)
        .Field("delay", &SpineActionGroup::delay);
}

}  // namespace brannock::map
