// One named animation over several skeletons: together, staggered, or in nested groups.
#pragma once

#include "engine/animation/skeleton.h"

namespace brannock::map {

// While its object is inactive it plays nothing and reports nothing.
class SpineAction : public engine::Behaviour {
public:
    // Takes the animation's name. A looping animation reports every loop.
    using FinishCallback = Delegate<void(const std::string&)>;

    struct Length {
        float endTime = 0;
        Ref<engine::SkeletonAnimation> longest;
    };

    // Calls back when the skeleton that runs longest completes, or at once when there is nothing to play.
    void PlayAnim(const std::string& animationName, const FinishCallback& onFinish, bool immediatelySwitch,
                  bool isLoop);
    void PlayAnim() { PlayAnim(animName, nullptr, false, false); }
    // These listen to no skeleton. The first returns the one that runs longest.
    Ref<engine::SkeletonAnimation> PlayAnim(const std::string& animationName);
    void PlayAnim(const FinishCallback& onFinish);
    void PlaySpineActionImmediately();

    // Until the last skeleton has had its turn.
    float GetDuration(bool calculateDelay) const;
    float GetSpineActionDuration() const { return GetSpineActionLength().endTime; }
    // Nested actions are measured by the animation that they name themselves.
    Length GetSpineActionLength() const;

    float delay = 0;
    // Between two steps.
    float deltaTime = 0;
    std::string animName;
    // When there are any, they play in place of the skeletons.
    std::vector<Ref<SpineAction>> spineActions;
    std::vector<Ref<engine::SkeletonAnimation>> skeleAnims;
    // Each skeleton is hidden until its turn.
    bool needAutoHide = false;
    // Since the running routine began: the steps that it started, and the skeleton animations that completed.
    int TotalCountOfSpine = 0, CountOfSpine = 0;

private:
    void PlaySpineActionInternal(bool immediatelySwitch, bool isLoop);
    engine::Routine PlayNested(bool isImmediate, bool isLoop);
    engine::Routine PlaySkeletons(std::string name, bool isLoop);
    void OnSpineActionFinishCallback(engine::TrackEntry& entry) { m_callBackWhenFinish.CallIfSet(entry.animationName); }
    void OnSpineAnimEnd(engine::TrackEntry&) { ++CountOfSpine; }
    void DropReferences() override { m_callBackWhenFinish = nullptr; }

    FinishCallback m_callBackWhenFinish;
};

// Plays one animation on all its actions, and reports when all have finished.
class SpineActionGroup : public engine::Behaviour {
public:
    void PlaySkinAnimationNew(const std::string& animationName, const Action& onFinish, bool isLoop);
    void PlaySpineActionInOrder(bool immediatelySwitch, bool isLoop);
    void PlayAnim() { PlaySpineActionInOrder(false, false); }
    // For authoring: plays `testSpineName`, or goes back to "idle" while that plays.
    void EditorTestPlayAni();

    std::vector<Ref<SpineAction>> spineActionArr;
    std::string animName, testSpineName = "appear";
    float delay = 0;

private:
    engine::Routine PlayActions(std::string name, bool isImmediate, bool isLoop);
    void OnSpineActionPlayComplete(const std::string& name);
    void DropReferences() override { allAniPlayCompleteCall = nullptr; }

    Action allAniPlayCompleteCall;
    int TotalCount = 0, FInishedCOunt = 0;
    bool TestPlayingSpineAni = false;
};

void DescribeSpineActions(TypeRegistry& types);

}  // namespace brannock::map
