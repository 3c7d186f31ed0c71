/*
 * Reads and writes the property behind each kind of tweener and adapts the plays whose motion is
 * not a straight blend. A play enters through `Play`, is turned into a path by `PlayAlong`, and
 * comes back to `SetCurrent` with a value at each step. The components are looked up when the
 * tweener wakes and kept; a missing transform or slider is looked up again on use, a missing
 * graphic or canvas group is not. The function at the end gives the kinds and their fields to the
 * type registry.
 */
#include "ui/tweens/tweener_kinds.h"

#include "base/reflection/type_registry.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/shake.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace brannock::ui {
namespace {

// Throws when the graphic is of another kind, so a fill tween on anything but an image ends in an
// error at its first read or write.
engine::Image& ImageOf(const Ref<engine::Graphic>& graphic) {
    const Ref<engine::Image> image = graphic.As<engine::Image>();
    if (!image) throw Error("can't find image component");
    return *image;
}

}  // namespace

engine::Transform& TransformTweener::CachedRectTransform() const {
    if (!m_cachedRectTransform) m_cachedRectTransform = GetTransform();
    return *m_cachedRectTransform;
}

// The space is chosen anew at each read and write, so `IsWorldSpace` has to be set before the
// start value is taken, as `BeginTween` does. Changed during a play, it would make the remaining
// steps write values of one space into the other.
Vector3 TweenPosition::Current() const {
    return IsWorldSpace ? CachedRectTransform().Position()
                        : CachedRectTransform().GetSceneObject().GetRectTransform().AnchoredPosition3D();
}

void TweenPosition::SetCurrent(Vector3 position) {
    if (IsWorldSpace) return CachedRectTransform().SetPosition(position);
    CachedRectTransform().GetSceneObject().GetRectTransform().SetAnchoredPosition3D(position);
}

// The local case blends the plain numbers, so 0 to 720 makes two full turns. The world case adds
// the shortest signed difference on each axis: from 350 to 10 it climbs by 20 and ends at 370, the
// same angle as 10, instead of falling by 340.
void TweenRotationEuler::Play(bool isForward) {
    if (!IsWorldSpace) return TransformTweener::Play(isForward);
    SetCurrentValueToStart();
    PlayAlong(isForward, [to = To](Vector3 from, float t) {
        return from + Vector3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)) * t;
    });
}

Vector3 TweenRotationEuler::Current() const {
    return IsWorldSpace ? CachedRectTransform().EulerAngles() : CachedRectTransform().LocalEulerAngles();
}

void TweenRotationEuler::SetCurrent(Vector3 angles) {
    IsWorldSpace ? CachedRectTransform().SetEulerAngles(angles) : CachedRectTransform().SetLocalEulerAngles(angles);
}

// The direction is ignored. Unlike the plain play it does not write `From` first, so during a
// delay the object keeps the rotation it has. The settings are copied here, and a change to them
// counts from the next play.
void TweenPunchRotation::Play(bool) {
    PlayAlong(true, [punch = To, duration = Duration, vibrato = VibratoFactor,
                     elasticity = Clamp01(static_cast<float>(ElasticityFactor))](Vector3 rest, float t) {
        // The factor is a whole number, so after clamping it is either 0 or 1: 3 acts as 1 and -2
        // as 0. With a punch of 30 and a share of -0.5 the offset is -15 at 1 and nothing at 0.
        const float share = engine::PunchShare(t, duration, vibrato);
        return rest + punch * (share < 0 ? share * elasticity : share);
    });
}

void TweenShakeRotation::Play(bool) {
    // Planned once for each play, and all steps of that play read the same plan.
    const auto offset = engine::PlanShake(Duration, {.strength = To, .vibrato = VibratoFactor});
    PlayAlong(true, [offset](Vector3 rest, float t) { return rest + offset(t); });
}

Color TweenColor::Current() const { return m_cachedMaskableGraphic->GetColor(); }

void TweenColor::SetCurrent(Color color) { m_cachedMaskableGraphic->SetColor(color); }

// This override replaces the base's, which has to be called for the graphic to be found. Both
// components are kept, and the canvas group wins wherever both exist.
void TweenAlpha::Awake() {
    MaskableGraphicTweener::Awake();
    m_cachedCanvasGroup = GetComponent<engine::CanvasGroup>();
}

// With neither a canvas group nor a graphic there is nothing to build a tween on, and the last one plays again.
void TweenAlpha::Play(bool isForward) {
    if (m_cachedCanvasGroup || m_cachedMaskableGraphic) return PropertyTweener::Play(isForward);
    ReplayInternal(isForward);
}

float TweenAlpha::Current() const {
    if (m_cachedCanvasGroup) return m_cachedCanvasGroup->Alpha();
    return m_cachedMaskableGraphic->GetColor().a;
}

// With neither component the value is dropped, which lets a replayed tween run its steps without a
// target.
void TweenAlpha::SetCurrent(float alpha) {
    if (m_cachedCanvasGroup) return m_cachedCanvasGroup->SetAlpha(alpha);
    // The whole colour is read back at each step, so a change made meanwhile to its other channels
    // is kept.
    if (m_cachedMaskableGraphic)
        m_cachedMaskableGraphic->SetColor(m_cachedMaskableGraphic->GetColor().WithAlpha(alpha));
}

// Hides the base method, which is not virtual, so the check applies to calls made on a
// `TweenAlpha` itself.
void TweenAlpha::SetStartToCurrentValue() {
    if (m_cachedCanvasGroup || m_cachedMaskableGraphic) From = Current();
}

void TweenAlpha::SetEndToCurrentValue() {
    if (m_cachedCanvasGroup || m_cachedMaskableGraphic) To = Current();
}

float TweenFillAmount::Current() const { return ImageOf(m_cachedMaskableGraphic).FillAmount(); }

void TweenFillAmount::SetCurrent(float amount) { ImageOf(m_cachedMaskableGraphic).SetFillAmount(amount); }

engine::Slider& TweenSlider::CachedSlider() const {
    if (!m_cachedSlider) m_cachedSlider = GetComponent<engine::Slider>();
    return *m_cachedSlider;
}

// A tweener already on the object keeps its delay, style, ease and callbacks, because `PlayTo`
// sets only the two end values and the duration.
Ref<TweenSlider> TweenSlider::BeginTween(engine::SceneObject& object, float to, float duration) {
    const Ref<TweenSlider> tweener = object.GetOrAddComponent<TweenSlider>();
    tweener->PlayTo(to, duration);
    return tweener;
}

void DescribeTweenerKinds(TypeRegistry& types) {
    types.NativeClass<TransformTweener, PropertyTweener<Vector3>>("TransformTweener")
        .Field("IsWorldSpace", &TransformTweener::IsWorldSpace);
    types.NativeClass<TweenPosition, TransformTweener>("TweenPosition");
    types.NativeClass<TweenRotationEuler, TransformTweener>("TweenRotationEuler");
    types.NativeClass<TweenScale, TransformTweener>("TweenScale");
    // The inherited `From` and `To` are registered under names of their own: `To` is
    // `RotationEuler` for the punch and `Strength` for the shake, yet it is one member in C++.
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
