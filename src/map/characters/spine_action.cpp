/*
 * Starts a named animation on a tree of actions whose leaves are skeletons, and tells the caller
 * when it ends. An action stores the name, measures which skeleton will finish last, listens to
 * that one alone, and then starts a routine that spaces the starts by `delay` and `deltaTime`. A
 * group starts several actions this way and counts their reports until all are in. The name has to
 * be stored before measuring or playing, since both look the clip up by it.
 */
#include "map/characters/spine_action.h"

#include "base/reflection/type_registry.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {

using engine::SkeletonAnimation;

void SpineAction::PlayAnim(const std::string& animationName, const FinishCallback& onFinish, bool immediatelySwitch,
                           bool isLoop) {
    animName = animationName;
    const Ref<SkeletonAnimation> longest = GetSpineActionLength().longest;
    // Null when no skeleton here or in a nested action has the clip. The callback passed in is
    // then called directly; the stored one is left alone and nothing is started.
    if (!longest) return onFinish.CallIfSet(animName);
    m_callBackWhenFinish = onFinish;
    // Registered before the play starts, so the end cannot be missed. The skeleton may belong to a
    // nested action; its report still comes straight here, not through the levels between.
    longest->GetSceneObject().GetOrAddComponent<engine::SkeletonCompletionListener>()->Register(
        animName, {this, &SpineAction::OnSpineActionFinishCallback});
    PlaySpineActionInternal(immediatelySwitch, isLoop);
}

Ref<SkeletonAnimation> SpineAction::PlayAnim(const std::string& animationName) {
    animName = animationName;
    // Null when nothing has the clip, so the caller has to test it.
    const Ref<SkeletonAnimation> actionLastesAnimation = GetSpineActionLength().longest;
    PlaySpineActionInternal(false, false);
    return actionLastesAnimation;
}

// With nothing to play, the given callback is the one that hears so: the caller waits for it.
void SpineAction::PlayAnim(const FinishCallback& onFinish) {
    if (!GetSceneObject().IsActiveSelf()) return;
    m_callBackWhenFinish = onFinish;
    PlaySpineActionInternal(false, false);
}

// Cuts off a routine that is still waiting or starting skeletons, but the new one still keeps to
// `delay` and `deltaTime`.
void SpineAction::PlaySpineActionImmediately() {
    StopAllRoutines();
    PlaySpineActionInternal(false, false);
}

// Counts the entries of `skeleAnims`, not the length of their clips: three entries at 0.2 with a
// delay of 0.5 give 1.1, or 0.6 without the delay.
float SpineAction::GetDuration(bool calculateDelay) const {
    return deltaTime * static_cast<float>(skeleAnims.size()) + (calculateDelay ? delay : 0);
}

SpineAction::Length SpineAction::GetSpineActionLength() const {
    Length length{delay, nullptr};
    // The first candidate is taken even if it ends before `delay`, so that `longest` is set, while
    // `endTime` never falls. With no delay, a `deltaTime` of 0.2 and clips of 1.0 and 0.9 seconds,
    // the ends are 1.0 and 1.1: the second skeleton is the longest although its clip is shorter.
    // On a tie the earlier one stays.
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

// Unless `immediatelySwitch` is set, a routine already under way is left running beside the new
// one.
void SpineAction::PlaySpineActionInternal(bool immediatelySwitch, bool isLoop) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    if (immediatelySwitch) StopAllRoutines();
    if (!spineActions.empty()) {
        StartRoutine(PlayNested(immediatelySwitch, isLoop));
    } else if (!skeleAnims.empty()) {
        StartRoutine(PlaySkeletons(animName, isLoop));
    } else {
        m_callBackWhenFinish.CallIfSet(animName);
    }
}

engine::Routine SpineAction::PlayNested(bool isImmediate, bool isLoop) {
    if (delay > 0 && !isImmediate) co_await engine::WaitForSeconds(delay);
    TotalCountOfSpine = CountOfSpine = 0;
    // By index, with the size read anew each time, because the list may change while the routine
    // waits and iterators would not survive that.
    for (size_t i = 0; i < spineActions.size(); ++i) {
        const Ref<SpineAction> action = spineActions[i];
        if (!action || !action->GetSceneObject().IsActiveSelf()) continue;
        ++TotalCountOfSpine;
        action->animName = animName;
        action->PlaySpineActionInternal(isImmediate, isLoop);
        if (deltaTime > 0 && !isImmediate) co_await engine::WaitForSeconds(deltaTime);
    }
}

// The name is a copy, so a later change of `animName` does not reach skeletons still waiting for
// their turn.
engine::Routine SpineAction::PlaySkeletons(std::string name, bool isLoop) {
    for (const Ref<SkeletonAnimation>& skeleton : skeleAnims) {
        // Hidden before the delay, or they would stand in view until their turn. "appear" does
        // this without `needAutoHide`.
        if (skeleton && (needAutoHide || name == "appear")) skeleton->GetSceneObject().SetActive(false);
    }
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    TotalCountOfSpine = CountOfSpine = 0;
    for (size_t i = 0; i < skeleAnims.size(); ++i) {
        const Ref<SkeletonAnimation> skeleton = skeleAnims[i];
        if (!skeleton) continue;
        // Shown before it is asked for the clip, since a skeleton hidden from the start has not
        // woken yet. One that lacks the clip stays shown and takes no wait, so the next starts in
        // the same moment.
        skeleton->GetSceneObject().SetActive(true);
        ++TotalCountOfSpine;
        if (!skeleton->FindAnimation(name)) continue;
        skeleton->SetEnabled(true);
        // Once for each skeleton, however often it is played, so that `CountOfSpine` counts each end once.
        skeleton->completed.Remove({this, &SpineAction::OnSpineAnimEnd});
        skeleton->completed.Add({this, &SpineAction::OnSpineAnimEnd});
        skeleton->startingLoop = isLoop;
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, name, isLoop);
        // Poses the skeleton now, so that the old pose is not seen for a frame.
        skeleton->Apply();
        if (deltaTime > 0) co_await engine::WaitForSeconds(deltaTime);
    }
}

void SpineActionGroup::PlaySkinAnimationNew(const std::string& animationName, const Action& onFinish, bool isLoop) {
    animName = animationName;
    allAniPlayCompleteCall = onFinish;
    PlaySpineActionInOrder(false, isLoop);
}

void SpineActionGroup::PlaySpineActionInOrder(bool immediatelySwitch, bool isLoop) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    // Only the actions that are there: one that is missing would never report, and the cut-scene waiting on the
    // group would never go on.
    TotalCount = static_cast<int>(std::ranges::count_if(spineActionArr, [](auto& action) { return bool(action); }));
    FInishedCOunt = 0;
    if (TotalCount == 0) return allAniPlayCompleteCall.CallIfSet();
    if (immediatelySwitch) StopAllRoutines();
    StartRoutine(PlayActions(animName, immediatelySwitch, isLoop));
}

engine::Routine SpineActionGroup::PlayActions(std::string name, bool isImmediate, bool isLoop) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // Loops over a copy: an action with nothing to play reports at once, and the callback that
    // this sets off may alter the list.
    for (const Ref<SpineAction>& action : std::vector(spineActionArr)) {
        if (action) action->PlayAnim(name, {this, &SpineActionGroup::OnSpineActionPlayComplete}, isImmediate, isLoop);
    }
}

void SpineActionGroup::OnSpineActionPlayComplete(const std::string& name) {
    // A report for another animation is left out of the count. With three actions that play once,
    // the third report calls back; looping ones go on reporting, and each report past the total
    // calls back again.
    if (name == animName && ++FInishedCOunt >= TotalCount) allAniPlayCompleteCall.CallIfSet();
}

void SpineActionGroup::EditorTestPlayAni() {
    if (TestPlayingSpineAni) {
        TestPlayingSpineAni = false;
        animName = "idle";
        // Dropped first, so that the end of "idle" is not taken for the end of the test.
        allAniPlayCompleteCall = nullptr;
        return PlaySpineActionInOrder(true, false);
    }
    // Raised before playing: with no actions the callback runs at once, and raising the flag
    // afterwards would leave it up.
    TestPlayingSpineAni = true;
    PlaySkinAnimationNew(
        testSpineName, [self = Ref(this)] { self->TestPlayingSpineAni = false; }, false);
}

void DescribeSpineActions(TypeRegistry& types) {
    types.NativeClass<SpineAction, engine::Behaviour>("SpineAction")
        .Field("delay", &SpineAction::delay)
        .Field("deltaTime", &SpineAction::deltaTime)
        .Field("animName", &SpineAction::animName)
        .Field("spineActions", &SpineAction::spineActions)
        .Field("skeleAnims", &SpineAction::skeleAnims)
        .Field("needAutoHide", &SpineAction::needAutoHide)
        .Field("TotalCountOfSpine", &SpineAction::TotalCountOfSpine)
        .Field("CountOfSpine", &SpineAction::CountOfSpine);
    types.NativeClass<SpineActionGroup, engine::Behaviour>("SpineActionGroup")
        .Field("spineActionArr", &SpineActionGroup::spineActionArr)
        .Field("animName", &SpineActionGroup::animName)
        .Field("testSpineName", &SpineActionGroup::testSpineName)
        .Field("delay", &SpineActionGroup::delay);
}

}  // namespace brannock::map
