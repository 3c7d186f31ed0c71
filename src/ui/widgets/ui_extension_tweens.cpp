// The tweens and fades of `TSUIExtensions`.
#include <memory>

#include "base/reflection/type_registry.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/shake.h"
#include "ui/components/callbacks.h"
#include "ui/sorting/render_layer.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::ui {
namespace {

using engine::Ease;
using engine::Graphic;
using engine::MeshEffect;
using engine::SkeletonAnimation;
using engine::Tween;

enum class ShadowState { None, Enable, Disable };

// What a fade changed of one graphic.
struct GraphicState {
    Color RawColor;
    bool isRayCast = false;
    // One for each mesh effect of the graphic's object, in their order; none without effects.
    std::optional<std::vector<ShadowState>> ShaowStateArr;
    Ref<Tween> fade;
};

Ref<Tween> g_shakeTween;
// `dict`: the graphics of the last fade, in the order they were faded.
std::vector<std::pair<Ref<Graphic>, GraphicState>> g_dict;
// Whether `dict` has been restored since its last fade.
bool g_isRestored = false;

void TweenFloat(float start, float end, float duration, const GameUIComponentTweenerFloatEventCallback& onStart,
                const GameUIComponentTweenerFloatEventCallback& onCompleted,
                const GameUIComponentTweenerFloatEventCallback& onUpdate, Ease ease, float delay) {
    // The private value that the tween drives.
    const auto value = std::make_shared<float>(start);
    engine::TweenValue(start, end, duration, [value](float now) { *value = now; })
        .OnUpdate([=] { onUpdate.CallIfSet(*value); })
        .SetEase(ease)
        .SetDelay(delay)
        .OnStart([=] { onStart.CallIfSet(start); })
        .OnComplete([=] { onCompleted.CallIfSet(end); });
}

// One at a time, for the whole client.
void DoShakePosition(const Ref<engine::Transform>& transform, float duration, float delay, float strength, int vibrato,
                     float randomness, int loops, Ease ease) {
    if (!transform || (g_shakeTween && g_shakeTween->IsPlaying())) return;
    g_shakeTween = TweenShakePosition(*transform, duration, {Vector3(strength), vibrato, randomness});
    g_shakeTween->SetDelay(delay).SetEase(ease).SetLoops(loops);
}

void FadeSkeletonGraphic(const Ref<SkeletonAnimation>& skeleton, Color color, float duration,
                         const Action& onCompleted) {
    if (!skeleton) return;
    TweenProperty(*skeleton, &SkeletonAnimation::GetColor, &SkeletonAnimation::SetColor, color, duration)
        .OnComplete(onCompleted);
}

void FadeSkeletonGraphicImmediately(const Ref<SkeletonAnimation>& skeleton, Color color) {
    if (skeleton) skeleton->SetColor(color);
}

bool IsLeftAsItIs(Graphic& graphic) {
    const auto marker = graphic.GetSceneObject().GetComponentInParent<UINeverGray>();
    return !graphic.IsEnabled() || (marker && marker->IsOn);
}

GraphicState Fade(Graphic& graphic, Color color, float duration, bool isEnableRayCast) {
    GraphicState state{graphic.GetColor(), graphic.RaycastTarget()};
    const auto effects = graphic.GetSceneObject().GetComponents<MeshEffect>();
    if (!effects.empty()) state.ShaowStateArr.emplace();
    for (const Ref<MeshEffect>& effect : effects) {
        state.ShaowStateArr->push_back(effect->IsEnabled() ? ShadowState::Enable : ShadowState::Disable);
        effect->SetEnabled(false);
    }
    graphic.SetRaycastTarget(isEnableRayCast);
    if (duration > 0) {
        state.fade = TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
    } else {
        graphic.SetColor(color);
    }
    return state;
}

// The callback does not wait for the colours.
void FadeUIWidgetGraphic(const Ref<engine::SceneObject>& rootObject, Color fadeDstColor, float fadeDuration,
                         bool isEnableRayCast, const Action& onCompletedCallback) {
    if (!rootObject) return;
    // The record of the fade before is dropped. A graphic that it faded, that no restore has brought back since and
    // that this fade finds again keeps what it had before that fade, so that the restore brings back those colours
    // and outlines, not the faded ones. One that it made fully clear is passed over now, but stays in the record, so
    // that the restore shows it again and lets it take touches.
    auto earlier = std::exchange(g_dict, {});
    if (std::exchange(g_isRestored, false)) earlier.clear();
    for (const Ref<Graphic>& graphic : rootObject->GetComponentsInChildren<Graphic>()) {
        if (IsLeftAsItIs(*graphic)) continue;
        const auto recorded = std::ranges::find(earlier, graphic, [](const auto& entry) { return entry.first; });
        if (graphic->GetColor().a == 0) {
            if (recorded != earlier.end()) g_dict.push_back(std::move(*recorded));
            continue;
        }
        GraphicState state = Fade(*graphic, fadeDstColor, fadeDuration, isEnableRayCast);
        if (recorded != earlier.end()) {
            // Its earlier colour tween would otherwise run on against this one.
            if (const Ref<Tween> before = recorded->second.fade) before->Kill();
            state.RawColor = recorded->second.RawColor;
            state.isRayCast = recorded->second.isRayCast;
            state.ShaowStateArr = std::move(recorded->second.ShaowStateArr);
        }
        g_dict.emplace_back(graphic, std::move(state));
    }
    onCompletedCallback.CallIfSet();
}

// The fade's colour tweens end here, so that the remembered colours stay.
void ResetUIWidgetGraphic() {
    g_isRestored = true;
    for (const auto& [graphic, state] : g_dict) {
        if (!graphic) continue;
        if (state.fade) state.fade->Kill();
        graphic->SetColor(state.RawColor);
        graphic->SetRaycastTarget(state.isRayCast);
        if (!state.ShaowStateArr) continue;
        const auto effects = graphic->GetSceneObject().GetComponents<MeshEffect>();
        for (size_t i = 0; i < std::min(effects.size(), state.ShaowStateArr->size()); ++i) {
            if ((*state.ShaowStateArr)[i] == ShadowState::Enable) effects[i]->SetEnabled(true);
        }
    }
}

}  // namespace

void DescribeUIExtensionTweens(TypeRegistry& types) {
    types.Class<Tween>("Tween")
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsPlaying)
        .Method("Kill", &Tween::Kill, {"complete"}, {false});
    types.Facade("TSUIExtensions")
        .StaticProperty("shakeTween", &g_shakeTween)
        .Static("TweenFloat", &TweenFloat,
                {"start", "end", "duration", "onStartCallback", "onCompletedCallback", "onUpdateCallback", "ease",
                 "delayTime"},
                {Ease::Unset, 0.f})
        .Static("DoShakePosition", &DoShakePosition,
                {"trans", "duration", "delay", "strength", "vibrato", "randomness", "loopNum", "easeCurve"},
                {1.f, 10, 90.f, 1, Ease::OutQuad})
        .Static("FadeSkeletonGraphic", &FadeSkeletonGraphic,
                {"skeletonAnimation", "dstColor", "fadeDuration", "onCompleteCallback"}, {nullptr})
        .Static("FadeSkeletonGraphicImmediately", &FadeSkeletonGraphicImmediately, {"skeletonAnimation", "dstColor"})
        .Static("FadeSpriteImmediately", &BrannockRenderLayerComponent::SetSpriteRenderColor, {"render", "dstColor"})
        .Static("FadeUIWidgetGraphic", &FadeUIWidgetGraphic,
                {"rootObject", "fadeDstColor", "fadeDuration", "isEnableRayCast", "onCompletedCallback"}, {nullptr})
        .Static("ResetUIWidgetGraphic", &ResetUIWidgetGraphic);
}

}  // namespace brannock::ui
