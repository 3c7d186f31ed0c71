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

void LoadThenPlay(SkeletonGraphic& graphic, const std::string& path, const std::string& animationName, bool isLoop,
                  const std::string& skinName) {
    TSUIExtensions::LoadSkeletonDataAssetThenPlay(graphic, path, animationName, isLoop, skinName);
}

void SetSkeletonGraphic(GameSpineAnimation& component, int photoId, const GameUIComponentEventCallback& callback) {
    map::TSCutsceneeExtensions::SetSkeletonGraphic(component.Widget(), photoId,
                                                   [report = component.WithId(callback)] { report.CallIfSet(); });
}

GameUIParticle& GetGameUIParticle(int uiComponentID) { return ComponentOf<GameUIParticle>(uiComponentID); }

void DescribeClipOperations(TypeRegistry& types) {
    OperationsOn<ComponentOf<GameAnimation>>(types)
        .Add<&GameAnimation::PlayAnimation>("PlayAnimation")
        .Add<&GameAnimation::StopAnimation>("StopAnimation")
        .Add<&SetOverCallback>("SetOnAnimationOverCallBack")
        .Add<&SetKeyFrameCallback>("SetAnmationKeyFrameCallBack");

    OperationsOn<ComponentOf<GameAnimator>>(types)
        .Add<&GameAnimator::SetIngeger>("SetIngeger")
        .Add<&GameAnimator::SetTrigger>("SetTrigger")
        .Add<&GameAnimator::SetBool>("SetBool")
        .Add<&GameAnimator::SetLayerWeight>("SetLayerWeight")
        .Add<&GameAnimator::CrossFade>("CrossFade")
        .Add<&GameAnimator::Play>("PlayAnimator", {Animator::kAnyLayer, -INFINITY})
        .Add<&GameAnimator::Update>("UpdateAnimator")
        .Add<&GameAnimator::PlayCurrentAnimation>("PlayCurrentAnimation")
        .Add<&SetOverCallback>("SetOnAnimatorOverCallBack")
        .Add<&SetKeyFrameCallback>("SetAnimatorKeyFrameCallBack");

    OperationsOn<ComponentOf<GameTimeLine>>(types)
        .Add<&GameTimeLine::PlayTimeLine>("PlayTimeLine")
        .Add<&GameTimeLine::State>("GetState")
        .Add<&GameTimeLine::Duration>("GetDuration")
        .Add<&GameTimeLine::Time>("GetTime")
        .Add<&GameTimeLine::SetTime>("SetTime")
        .Add<&GameTimeLine::SetSpeed>("SetSpeed", {0})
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
        .Add<&GameSpineAnimation::SetSpineColor>("SetSpineColor");
    OperationsOn<WidgetOf<GameSpineAnimation>>(types).Add<&LoadThenPlay>("LoadSkeletonDataAssetThenPlay");
    OperationsOn<ComponentOf<GameSpineAnimation>>(types)
        .Add<&GameSpineAnimation::SetAnimation>("SetAnimation")
        .Add<&GameSpineAnimation::SetEmptyAnimation>("SetEmptyAnimation")
        .Add<&GameSpineAnimation::GetCurrentAnimationName>("GetCurrentAnimationName")
        .AddTakingRGBA<&GameSpineAnimation::SetColor>("SetSpineColor")
        .Add<&GameSpineAnimation::SetSkin>("SetSkin")
        .Add<&GameSpineAnimation::InitialSkinName>("InitialSkinName")
        .Add<&GameSpineAnimation::Initialize>("Initialize")
        .Add<&GameSpineAnimation::SetNativeSize>("SetSpinNativeSize")
        .Add<&GameSpineAnimation::SetNullSkeletonDataAsset>("SetNullSkeletonDataAsset")
        .Add<&GameSpineAnimation::GetIsNullSkeletonDataAsset>("GetIsNullSkeletonDataAsset");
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
