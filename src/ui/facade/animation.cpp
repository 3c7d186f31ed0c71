// The facade's operations on clips, animators, timelines, skeletons and particles.
#include "map/cutscene/story_screens.h"
#include "ui/components/animated_kinds.h"
#include "ui/facade/operations.h"
#include "ui/widgets/clip_event_relay.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::ui {
namespace {

using engine::Animator;
using engine::PlayableDirector;
using engine::SkeletonGraphic;

OnAnimationClipOverCallBack& RelayOf(GameUIComponent& component) {
    return *component.UIComponentSceneObject()->GetComponent<OnAnimationClipOverCallBack>();
}

void SetOverCallback(GameUIComponent& component, const GameUIComponentAnimationOverCallback& callback) {
    RelayOf(component).SetOnAnimationOverCallBack(component.WithId(callback));
}

void SetKeyFrameCallback(GameUIComponent& component, const GameUIComponentKeyFrameCallback& callback) {
    RelayOf(component).SetKeyFrameCallBack([report = component.WithId(callback)](const engine::AnimationEvent& event) {
        report.CallIfSet(event.intParameter, event.stringParameter);
    });
}

void SetLayerWeight(Animator& animator, int layer, int weight) {
    animator.SetLayerWeight(layer, static_cast<float>(weight));
}

void PlayCurrentAnimation(Animator& animator) {
    animator.SetEnabled(true);
    animator.Play(animator.CurrentState(0), 0, 0);
}

// A timeline has one root. The scripts pass a double; the engine's clocks are floats.
void SetSpeed(PlayableDirector& director, double value, int index) {
    CheckIndex(index, 1);
    director.speed = static_cast<float>(value);
}

void LoadThenPlay(SkeletonGraphic& graphic, const std::string& path, const std::string& animationName, bool isLoop,
                  const std::string& skinName) {
    TSUIExtensions::LoadSkeletonDataAssetThenPlay(graphic, path, animationName, isLoop, skinName);
}

void SetAnimation(SkeletonGraphic& graphic, int trackIndex, const std::string& name, bool loop) {
    graphic.SetAnimation(trackIndex, name, loop);
}

void SetSkeletonGraphic(GameSpineAnimation& component, int photoId, const GameUIComponentEventCallback& callback) {
    map::TSCutsceneeExtensions::SetSkeletonGraphic(component.Widget(), photoId,
                                                   [report = component.WithId(callback)] { report.CallIfSet(); });
}

std::string GetCurrentAnimationName(SkeletonGraphic& graphic, int trackIndex) {
    const Ref<engine::TrackEntry> entry = graphic.GetCurrent(trackIndex);
    return entry ? entry->animationName : "";
}

GameUIParticle& GetGameUIParticle(int uiComponentID) { return ComponentOf<GameUIParticle>(uiComponentID); }

void DescribeClipOperations(TypeRegistry& types) {
    OperationsOn<WidgetOf<GameAnimation>>(types)
        .Add("PlayAnimation", [](engine::Animation& animation, const std::string& name) { animation.Play(name); })
        .Add<&engine::Animation::Stop>("StopAnimation");
    OperationsOn<ComponentOf<GameAnimation>>(types)
        .Add<&SetOverCallback>("SetOnAnimationOverCallBack")
        .Add<&SetKeyFrameCallback>("SetAnmationKeyFrameCallBack");

    OperationsOn<WidgetOf<GameAnimator>>(types)
        .Add<&Animator::SetInteger>("SetIngeger")
        .Add<&Animator::SetTrigger>("SetTrigger")
        .Add<&Animator::SetBool>("SetBool")
        .Add<&SetLayerWeight>("SetLayerWeight")
        .Add<&Animator::CrossFade>("CrossFade")
        .Add<&Animator::Play>("PlayAnimator", {Animator::kAnyLayer, -INFINITY})
        .Add<&Animator::Advance>("UpdateAnimator")
        .Add<&PlayCurrentAnimation>("PlayCurrentAnimation");
    OperationsOn<ComponentOf<GameAnimator>>(types)
        .Add<&SetOverCallback>("SetOnAnimatorOverCallBack")
        .Add<&SetKeyFrameCallback>("SetAnimatorKeyFrameCallBack");

    OperationsOn<WidgetOf<GameTimeLine>>(types)
        .Add<&PlayableDirector::Play>("PlayTimeLine")
        .Add<&PlayableDirector::State>("GetState")
        .Add<&PlayableDirector::Duration>("GetDuration")
        .Add<&PlayableDirector::Time>("GetTime")
        .Add<&PlayableDirector::SetTime>("SetTime")
        .Add<&SetSpeed>("SetSpeed", {0});
    OperationsOn<ComponentOf<GameTimeLine>>(types)
        .Add<&GameTimeLine::AddTimeLineStoppedCallback>("AddTimeLineStoppedCallback")
        .Add<&GameTimeLine::RemoveTimeLineStoppedCallback>("RemoveTimeLineStoppedCallback")
        .Add<&SetOverCallback>("SetOnTimeLineOverCallBack")
        .Add<&SetKeyFrameCallback>("SetTimeLineKeyFrameCallBack");
}

void DescribeSkeletonOperations(TypeRegistry& types) {
    OperationsOn<ComponentOf<GameSpineAnimation>>(types)
        .Add<&GameSpineAnimation::PlayAnimation>("PlaySpineAnimation")
        .Add<&GameSpineAnimation::AddStart>("AddStart")
        .Add<&GameSpineAnimation::RemoveStart>("RemoveStart")
        .Add<&GameSpineAnimation::AddComplete>("AddComplete")
        .Add<&GameSpineAnimation::RemoveComplete>("RemoveComplete")
        .Add<&GameSpineAnimation::AddEvent>("AddEvent")
        .Add<&GameSpineAnimation::RemoveEvent>("RemoveEvent")
        .Add<&SetSkeletonGraphic>("SetSkeletonGraphic")
        .Add<&SetColorFromText<GameSpineAnimation>>("SetSpineColor");
    OperationsOn<WidgetOf<GameSpineAnimation>>(types)
        .Add<&LoadThenPlay>("LoadSkeletonDataAssetThenPlay")
        .Add<&SetAnimation>("SetAnimation")
        .Add<&SkeletonGraphic::SetEmptyAnimation>("SetEmptyAnimation")
        .Add<&GetCurrentAnimationName>("GetCurrentAnimationName")
        .AddTakingRGBA<&SkeletonGraphic::SetColor>("SetSpineColor")
        .Add<&SkeletonGraphic::SetSkin>("SetSkin")
        .Add("InitialSkinName", [](SkeletonGraphic& graphic, std::string name) { graphic.initialSkinName = name; })
        .Add<&SkeletonGraphic::Initialize>("Initialize")
        .Add<&SkeletonGraphic::SetNativeSize>("SetSpinNativeSize")
        .Add("SetNullSkeletonDataAsset", [](SkeletonGraphic& graphic) { graphic.SetData(nullptr); })
        .Add("GetIsNullSkeletonDataAsset", [](SkeletonGraphic& graphic) { return !graphic.Data(); });
}

}  // namespace

void DescribeAnimationOperations(TypeRegistry& types) {
    DescribeClipOperations(types);
    DescribeSkeletonOperations(types);
    OperationsOn<ComponentOf<GameParticleSystem>>(types).Add<&GameParticleSystem::Play>("PlayParticle");
    OperationsOn<GetGameUIParticle>(types)
        .Add<&GameUIParticle::Play>("PlayUIParticle")
        .Add<&GameUIParticle::Stop>("StopUIParticle")
        .Add<&GameUIParticle::Clear>("ClearUIParticle")
        .Add<&GameUIParticle::Pause>("PauseUIParticle");
}

}  // namespace brannock::ui
