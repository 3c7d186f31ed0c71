// The facade's operations on clips, animators, timelines, skeletons and particles.
#include "map/cutscene/story_screens.h"
#include "ui/components/animated_kinds.h"
#include "ui/facade/operations.h"
#include "ui/widgets/clip_event_relay.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::ui {
namespace {

using engine::Animator;
using engine::SkeletonGraphic;

// Registers the scripts' operations on clips, animators, timelines, Spine skeletons and particles
// in a TypeRegistry. Each chain names a finder that turns a component id into an object, then
// binds script names to methods or to the small adapters below. The adapters exist where a script
// callback has to be joined to its component's id, or a call has to go through a helper class.
// DescribeAnimationOperations is the entry point and runs the two private describers. Finished and
// key-frame reports for clips, animators and timelines share one relay component, which this
// function fetches from the component's scene object; the relay has to be there already, as the
// result is dereferenced at once.
OnAnimationClipOverCallBack& RelayOf(GameUIComponent& component) {
    return *component.UIComponentSceneObject()->GetComponent<OnAnimationClipOverCallBack>();
}

// Takes the base GameUIComponent so that the same adapter serves GameAnimation, GameAnimator and
// GameTimeLine, each under its own script name. WithId ties the callback to this component before
// the relay stores it.
void SetOverCallback(GameUIComponent& component, const GameUIComponentAnimationOverCallback& callback) {
    RelayOf(component).SetOnAnimationOverCallBack(component.WithId(callback));
}

// Unpacks the engine's event into plain values, so scripts don't handle an AnimationEvent. The id
// comes first: on component 12, an event with intParameter 3 and stringParameter "hit" reaches the
// script as (12, 3, "hit").
void SetKeyFrameCallback(GameUIComponent& component, const GameUIComponentKeyFrameCallback& callback) {
    // The lambda holds the bound callback by value, because the callback parameter is a reference
    // that may be gone when the event fires.
    RelayOf(component).SetKeyFrameCallBack([report = component.WithId(callback)](const engine::AnimationEvent& event) {
        report.CallIfSet(event.intParameter, event.stringParameter);
    });
}

// Narrows the helper to a function whose first parameter is the graphic, the shape the registry
// chain needs to supply the object found from the id. The remaining four parameters are what the
// script passes.
void LoadThenPlay(SkeletonGraphic& graphic, const std::string& path, const std::string& animationName, bool isLoop,
                  const std::string& skinName) {
    TSUIExtensions::LoadSkeletonDataAssetThenPlay(graphic, path, animationName, isLoop, skinName);
}

// The helper reports completion without arguments, while the script's callback expects the
// component's id. The lambda bridges the two: report already carries the id, so it is called with
// nothing more.
void SetSkeletonGraphic(GameSpineAnimation& component, int photoId, const GameUIComponentEventCallback& callback) {
    map::TSCutsceneeExtensions::SetSkeletonGraphic(component.Widget(), photoId,
                                                   [report = component.WithId(callback)] { report.CallIfSet(); });
}

}  // namespace

// Serves both as a member of the facade and as the finder of the UI particle chain below. Being a
// class member, it can't be defined inside the unnamed namespace, which is why that namespace
// closes before it and opens again after.
GameUIParticle& TSUIComponentExtension::GetGameUIParticle(int uiComponentID) {
    return ComponentOf<GameUIParticle>(uiComponentID);
}

namespace {

// The three chains differ in the component kind they look up but end with the same two relay
// adapters. The script names differ per kind, so a renamed entry here breaks scripts even though
// the C++ still compiles.
void DescribeClipOperations(TypeRegistry& types) {
    OperationsOn<ComponentOf<GameAnimation>>(types)
        .Add<&GameAnimation::PlayAnimation>("PlayAnimation", {"animationName"})
        .Add<&GameAnimation::StopAnimation>("StopAnimation")
        .Add<&SetOverCallback>("SetOnAnimationOverCallBack", {"callback"})
        .Add<&SetKeyFrameCallback>("SetAnmationKeyFrameCallBack", {"callback"});

    // The trailing list on Play fills the last parameters when a script leaves them out:
    // PlayAnimator(id, "Idle") becomes Play("Idle", Animator::kAnyLayer, -INFINITY). Scripts see
    // Play and Update as PlayAnimator and UpdateAnimator.
    OperationsOn<ComponentOf<GameAnimator>>(types)
        .Add<&GameAnimator::SetIngeger>("SetIngeger", {"name", "value"})
        .Add<&GameAnimator::SetTrigger>("SetTrigger", {"name"})
        .Add<&GameAnimator::SetBool>("SetBool", {"name", "value"})
        .Add<&GameAnimator::SetLayerWeight>("SetLayerWeight", {"layerIndex", "weight"})
        .Add<&GameAnimator::CrossFade>("CrossFade", {"stateName", "normalizedTransitionDuration"})
        .Add<&GameAnimator::Play>("PlayAnimator", {"stateName", "layer", "normalizedTime"},
                                  {Animator::kAnyLayer, -INFINITY})
        .Add<&GameAnimator::Update>("UpdateAnimator", {"deltaTime"})
        .Add<&GameAnimator::PlayCurrentAnimation>("PlayCurrentAnimation")
        .Add<&SetOverCallback>("SetOnAnimatorOverCallBack", {"callback"})
        .Add<&SetKeyFrameCallback>("SetAnimatorKeyFrameCallBack", {"callback"});

    // SetSpeed has one default, which belongs to index: SetSpeed(id, 2) runs as SetSpeed(2, 0).
    // The stopped callbacks go to GameTimeLine itself, apart from the over callback, which goes
    // through the relay.
    OperationsOn<ComponentOf<GameTimeLine>>(types)
        .Add<&GameTimeLine::PlayTimeLine>("PlayTimeLine")
        .Add<&GameTimeLine::State>("GetState")
        .Add<&GameTimeLine::Duration>("GetDuration")
        .Add<&GameTimeLine::Time>("GetTime")
        .Add<&GameTimeLine::SetTime>("SetTime", {"time"})
        .Add<&GameTimeLine::SetSpeed>("SetSpeed", {"value", "index"}, {0})
        .Add<&GameTimeLine::AddTimeLineStoppedCallback>("AddTimeLineStoppedCallback", {"callBack"})
        .Add<&GameTimeLine::RemoveTimeLineStoppedCallback>("RemoveTimeLineStoppedCallback", {"callBack"})
        .Add<&SetOverCallback>("SetOnTimeLineOverCallBack", {"callback"})
        .Add<&SetKeyFrameCallback>("SetTimeLineKeyFrameCallBack", {"callback"});
}

void DescribeSkeletonOperations(TypeRegistry& types) {
    // PlaySpineAnimation takes its completion callback with the call, whereas the Add and Remove
    // pairs manage start, complete and event listeners separately.
    OperationsOn<ComponentOf<GameSpineAnimation>>(types)
        .Add<&GameSpineAnimation::PlayAnimation>(
            "PlaySpineAnimation", {"animationName", "isLoop", "playAnimationCompletedCallback", "removeCallBack"})
        .Add<&GameSpineAnimation::AddStart>("AddStart", {"onValueChangeCallback"})
        .Add<&GameSpineAnimation::RemoveStart>("RemoveStart", {"onValueChangeCallback"})
        .Add<&GameSpineAnimation::AddComplete>("AddComplete", {"onValueChangeCallback"})
        .Add<&GameSpineAnimation::RemoveComplete>("RemoveComplete", {"onValueChangeCallback"})
        .Add<&GameSpineAnimation::AddEvent>("AddEvent", {"onValueChangeCallback"})
        .Add<&GameSpineAnimation::RemoveEvent>("RemoveEvent", {"onValueChangeCallback"})
        .Add<&SetSkeletonGraphic>("SetSkeletonGraphic", {"photoID", "callBack"})
        .Add<&GameSpineAnimation::SetSpineColor>("SetSpineColor", {"colorStr"});
    // This entry needs WidgetOf, since LoadThenPlay works on the SkeletonGraphic and not on the
    // component around it. That is why the component chain stops here and resumes after it.
    OperationsOn<WidgetOf<GameSpineAnimation>>(types).Add<&LoadThenPlay>(
        "LoadSkeletonDataAssetThenPlay", {"skeletonAssetDataPath", "animationName", "isLoop", "initialSkinName"});
    // SetSpineColor is registered a second time, here with colour channels as numbers; the earlier
    // entry takes a colour string. Both names must stay equal for scripts to use either form.
    OperationsOn<ComponentOf<GameSpineAnimation>>(types)
        .Add<&GameSpineAnimation::SetAnimation>("SetAnimation", {"trackIndex", "animationName", "loop"})
        .Add<&GameSpineAnimation::SetEmptyAnimation>("SetEmptyAnimation", {"trackIndex", "mixDuration"})
        .Add<&GameSpineAnimation::GetCurrentAnimationName>("GetCurrentAnimationName", {"trackIndex"})
        .AddTakingRGBA<&GameSpineAnimation::SetColor>("SetSpineColor")
        .Add<&GameSpineAnimation::SetSkin>("SetSkin", {"name"})
        .Add<&GameSpineAnimation::InitialSkinName>("InitialSkinName", {"name"})
        .Add<&GameSpineAnimation::Initialize>("Initialize", {"value"})
        .Add<&GameSpineAnimation::SetNativeSize>("SetSpinNativeSize")
        .Add<&GameSpineAnimation::SetNullSkeletonDataAsset>("SetNullSkeletonDataAsset")
        .Add<&GameSpineAnimation::GetIsNullSkeletonDataAsset>("GetIsNullSkeletonDataAsset");
}

}  // namespace

void DescribeAnimationOperations(TypeRegistry& types) {
    // Gives names to the callback arguments in the order they are passed. The id leads, because
    // WithId puts it before the values SetKeyFrameCallback reports.
    types.CallbackParameters<GameUIComponentKeyFrameCallback>({"gameContentUIComponentID", "intParam", "stringParam"});
    types.CallbackParameters<GameUIComponentSpineAnimationEventCallback>(
        {"gameContentUIComponentID", "animationName", "eventName"});
    DescribeClipOperations(types);
    DescribeSkeletonOperations(types);
    OperationsOn<ComponentOf<GameParticleSystem>>(types).Add<&GameParticleSystem::Play>("PlayParticle");
    // UI particles can be played, stopped, cleared and paused, while the GameParticleSystem chain
    // offers play alone. The names differ too, so an id must be used with the operation of its own
    // kind.
    OperationsOn<TSUIComponentExtension::GetGameUIParticle>(types)
        .Add<&GameUIParticle::Play>("PlayUIParticle")
        .Add<&GameUIParticle::Stop>("StopUIParticle")
        .Add<&GameUIParticle::Clear>("ClearUIParticle")
        .Add<&GameUIParticle::Pause>("PauseUIParticle");
}

}  // namespace brannock::ui
