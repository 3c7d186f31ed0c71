// The tweens and fades of `TSUIExtensions`.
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

// What a fade changed of one graphic.
struct GraphicState {
    Ref<Graphic> graphic;
    Color rawColor;
    bool isRayCast = false;
    std::vector<Ref<MeshEffect>> switchedOff;
    Ref<Tween> fade;
};

Ref<Tween> g_shakeTween;
// Of the last fade only.
std::vector<GraphicState> g_faded;

void TweenFloat(float start, float end, float duration, const GameUIComponentTweenerFloatEventCallback& onStart,
                const GameUIComponentTweenerFloatEventCallback& onCompleted,
                const GameUIComponentTweenerFloatEventCallback& onUpdate, Ease ease, float delay) {
    engine::TweenValue(start, end, duration, [=](float value) { Guarded([&] { onUpdate.CallIfSet(value); }); })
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

bool IsFadeable(Graphic& graphic) {
    const auto marker = graphic.GetSceneObject().GetComponentInParent<UINeverGray>();
    return graphic.GetColor().a != 0 && graphic.IsEnabled() && !(marker && marker->IsOn);
}

GraphicState Fade(Graphic& graphic, Color color, float duration, bool isEnableRayCast) {
    GraphicState state{graphic, graphic.GetColor(), graphic.RaycastTarget()};
    for (const Ref<MeshEffect>& effect : graphic.GetSceneObject().GetComponents<MeshEffect>()) {
        if (effect->IsEnabled()) state.switchedOff.push_back(effect);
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
void FadeUIWidgetGraphic(const Ref<engine::SceneObject>& root, Color color, float duration, bool isEnableRayCast,
                         const Action& onCompleted) {
    if (!root) return;
    g_faded.clear();
    for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>()) {
        if (IsFadeable(*graphic)) g_faded.push_back(Fade(*graphic, color, duration, isEnableRayCast));
    }
    onCompleted.CallIfSet();
}

void ResetUIWidgetGraphic() {
    for (const GraphicState& state : g_faded) {
        if (!state.graphic) continue;
        if (state.fade) state.fade->Kill();
        state.graphic->SetColor(state.rawColor);
        state.graphic->SetRaycastTarget(state.isRayCast);
        for (const Ref<MeshEffect>& effect : state.switchedOff) {
            if (effect) effect->SetEnabled(true);
        }
    }
}

}  // namespace

void DescribeUIExtensionTweens(TypeRegistry& types) {
    types.Class<Tween>("Tween")
        .Method("IsActive", &Tween::IsActive)
        .Method("IsPlaying", &Tween::IsPlaying)
        .Method("Kill", &Tween::Kill, {false});
    types.Facade("TSUIExtensions")
        .StaticProperty("shakeTween", &g_shakeTween)
        .Static("TweenFloat", &TweenFloat, {Ease::Unset, 0.f})
        .Static("DoShakePosition", &DoShakePosition, {1.f, 10, 90.f, 1, Ease::OutQuad})
        .Static("FadeSkeletonGraphic", &FadeSkeletonGraphic, {nullptr})
        .Static("FadeSkeletonGraphicImmediately", &FadeSkeletonGraphicImmediately)
        .Static("FadeSpriteImmediately", &BrannockRenderLayerComponent::SetSpriteRenderColor)
        .Static("FadeUIWidgetGraphic", &FadeUIWidgetGraphic, {nullptr})
        .Static("ResetUIWidgetGraphic", &ResetUIWidgetGraphic);
}

}  // namespace brannock::ui
