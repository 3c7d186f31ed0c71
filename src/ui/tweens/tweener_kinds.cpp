#include "ui/tweens/tweener_kinds.h"

#include "base/reflection/type_registry.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/shake.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace brannock::ui {
namespace {

engine::Image& ImageBeside(const engine::Component& tweener) {
    const Ref<engine::Image> image = tweener.GetComponent<engine::Image>();
    if (!image) throw Error("can't find image component");
    return *image;
}

}  // namespace

Vector3 TweenPosition::Current() const {
    return IsWorldSpace ? GetTransform().Position() : GetSceneObject().GetRectTransform().AnchoredPosition3D();
}

void TweenPosition::SetCurrent(Vector3 position) {
    if (IsWorldSpace) return GetTransform().SetPosition(position);
    GetSceneObject().GetRectTransform().SetAnchoredPosition3D(position);
}

void TweenRotationEuler::Play(bool isForward) {
    if (!IsWorldSpace) return TransformTweener::Play(isForward);
    SetCurrentValueToStart();
    const Vector3 turn(DeltaAngle(From.x, To.x), DeltaAngle(From.y, To.y), DeltaAngle(From.z, To.z));
    PlayAlong(isForward, [from = From, turn](float t) { return from + turn * t; });
}

Vector3 TweenRotationEuler::Current() const {
    return IsWorldSpace ? GetTransform().EulerAngles() : GetTransform().LocalEulerAngles();
}

void TweenRotationEuler::SetCurrent(Vector3 angles) {
    IsWorldSpace ? GetTransform().SetEulerAngles(angles) : GetTransform().SetLocalEulerAngles(angles);
}

void TweenPunchRotation::Play(bool) {
    PlayAlong(true, [rest = From, punch = To, duration = Duration, vibrato = VibratoFactor,
                     elasticity = Clamp01(static_cast<float>(ElasticityFactor))](float t) {
        const float share = engine::PunchShare(t, duration, vibrato);
        return rest + punch * (share < 0 ? share * elasticity : share);
    });
}

void TweenShakeRotation::Play(bool) {
    const auto offset = engine::PlanShake(Duration, {.strength = To, .vibrato = VibratoFactor});
    PlayAlong(true, [rest = From, offset](float t) { return rest + offset(t); });
}

Color TweenColor::Current() const { return GetComponent<engine::Graphic>()->GetColor(); }

void TweenColor::SetCurrent(Color color) { GetComponent<engine::Graphic>()->SetColor(color); }

// With neither a canvas group nor a graphic there is nothing to build a tween on, and the last one plays again.
void TweenAlpha::Play(bool isForward) {
    if (GetComponent<engine::CanvasGroup>() || GetComponent<engine::Graphic>()) return PropertyTweener::Play(isForward);
    ReplayInternal(isForward);
}

float TweenAlpha::Current() const {
    if (const auto group = GetComponent<engine::CanvasGroup>()) return group->Alpha();
    const auto graphic = GetComponent<engine::Graphic>();
    return graphic ? graphic->GetColor().a : 1;
}

void TweenAlpha::SetCurrent(float alpha) {
    if (const auto group = GetComponent<engine::CanvasGroup>()) return group->SetAlpha(alpha);
    if (const auto graphic = GetComponent<engine::Graphic>()) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

float TweenFillAmount::Current() const { return ImageBeside(*this).FillAmount(); }

void TweenFillAmount::SetCurrent(float amount) { ImageBeside(*this).SetFillAmount(amount); }

Ref<TweenSlider> TweenSlider::BeginTween(engine::SceneObject& object, float to, float duration) {
    const Ref<TweenSlider> tweener = object.GetOrAddComponent<TweenSlider>();
    tweener->PlayTo(to, duration);
    return tweener;
}

float TweenSlider::Current() const { return GetComponent<engine::Slider>()->GetValue(); }

void TweenSlider::SetCurrent(float value) { GetComponent<engine::Slider>()->SetValue(value); }

void DescribeTweenerKinds(TypeRegistry& types) {
    types.NativeClass<TransformTweener, PropertyTweener<Vector3>>("TransformTweener")
        .Field("IsWorldSpace", &TransformTweener::IsWorldSpace);
    types.NativeClass<TweenPosition, TransformTweener>("TweenPosition");
    types.NativeClass<TweenRotationEuler, TransformTweener>("TweenRotationEuler");
    types.NativeClass<TweenScale, TransformTweener>("TweenScale");
    types.NativeClass<SwingTweener, TransformTweener>("SwingTweener")
        .Field("m_originRotationEuler", &SwingTweener::From)
        .Field("VibratoFactor", &SwingTweener::VibratoFactor);
    types.NativeClass<TweenPunchRotation, SwingTweener>("TweenPunchRotation")
        .Field("RotationEuler", &SwingTweener::To)
        .Field("ElasticityFactor", &TweenPunchRotation::ElasticityFactor);
    types.NativeClass<TweenShakeRotation, SwingTweener>("TweenShakeRotation").Field("Strength", &SwingTweener::To);
    types.NativeClass<TweenColor, PropertyTweener<Color>>("TweenColor");
    types.NativeClass<TweenAlpha, PropertyTweener<float>>("TweenAlpha");
    types.NativeClass<TweenFillAmount, PropertyTweener<float>>("TweenFillAmount");
    types.NativeClass<TweenSlider, PropertyTweener<float>>("TweenSlider");
}

}  // namespace brannock::ui
