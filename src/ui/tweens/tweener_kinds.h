// The properties that a template can have tweened.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/tweens/tweener.h"

namespace brannock::ui {

class TransformTweener : public PropertyTweener<Vector3> {
public:
    bool IsWorldSpace = false;

protected:
    // Fetched again should it be missing.
    engine::Transform& CachedRectTransform() const;

private:
    void Awake() override { m_cachedRectTransform = GetTransform(); }

    mutable Ref<engine::Transform> m_cachedRectTransform;
};

// The widget is the one found when the tweener woke; one added later is not its widget.
template <class T>
class MaskableGraphicTweener : public PropertyTweener<T> {
protected:
    void Awake() override { m_cachedMaskableGraphic = this->template GetComponent<engine::Graphic>(); }

    Ref<engine::Graphic> m_cachedMaskableGraphic;
};

// Adds `BeginTween`, which plays the object's tweener of that kind, a new one if need be, from the current value.
template <class Kind>
class BeginsTween {
public:
    static Ref<Kind> BeginTween(engine::SceneObject& object, Vector3 to, float duration, bool isWorldSpace) {
        const Ref<Kind> tweener = object.GetOrAddComponent<Kind>();
        tweener->IsWorldSpace = isWorldSpace;
        tweener->PlayTo(to, duration);
        return tweener;
    }
};

// The anchored position, unless it is in world space.
class TweenPosition : public TransformTweener, public BeginsTween<TweenPosition> {
    Vector3 Current() const override;
    void SetCurrent(Vector3 position) override;
};

// In world space it turns the shortest way; otherwise it keeps whole turns.
class TweenRotationEuler : public TransformTweener, public BeginsTween<TweenRotationEuler> {
public:
    void Play(bool isForward) override;

private:
    Vector3 Current() const override;
    void SetCurrent(Vector3 angles) override;
};

// Always local, and always forward.
class TweenScale : public TransformTweener, public BeginsTween<TweenScale> {
public:
    TweenScale() { From = To = Vector3(1); }
    void Play(bool) override { TransformTweener::Play(true); }

private:
    Vector3 Current() const override { return CachedRectTransform().LocalScale(); }
    void SetCurrent(Vector3 scale) override { CachedRectTransform().SetLocalScale(scale); }
};

// Swings the local rotation about `From`, by at most `To`, and comes to rest again. Always forward.
class SwingTweener : public TransformTweener {
public:
    // Swings a second.
    int VibratoFactor = 10;

private:
    Vector3 Current() const override { return CachedRectTransform().LocalEulerAngles(); }
    void SetCurrent(Vector3 angles) override { CachedRectTransform().SetLocalEulerAngles(angles); }
};

class TweenPunchRotation : public SwingTweener {
public:
    void Play(bool) override;

    // At 0 it never swings past its resting angle.
    int ElasticityFactor = 1;
};

class TweenShakeRotation : public SwingTweener {
public:
    void Play(bool) override;
};

class TweenColor : public MaskableGraphicTweener<Color> {
    Color Current() const override;
    void SetCurrent(Color color) override;
};

// Of the canvas group, or else of the graphic. With neither it plays its last tween again.
class TweenAlpha : public MaskableGraphicTweener<float> {
public:
    TweenAlpha() { From = To = 1; }
    void Play(bool isForward) override;
    // With neither they leave the values as they are.
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();

private:
    void Awake() override;

    Ref<engine::CanvasGroup> m_cachedCanvasGroup;
    float Current() const override;
    void SetCurrent(float alpha) override;
};

class TweenFillAmount : public MaskableGraphicTweener<float> {
public:
    TweenFillAmount() { From = To = 1; }

private:
    float Current() const override;
    void SetCurrent(float amount) override;
};

class TweenSlider : public PropertyTweener<float> {
public:
    TweenSlider() { To = 1; }
    static Ref<TweenSlider> BeginTween(engine::SceneObject& object, float to, float duration);

private:
    // Fetched again should it be missing.
    engine::Slider& CachedSlider() const;
    void Awake() override { m_cachedSlider = GetComponent<engine::Slider>(); }
    float Current() const override { return CachedSlider().GetValue(); }
    void SetCurrent(float value) override { CachedSlider().SetValue(value); }

    mutable Ref<engine::Slider> m_cachedSlider;
};

void DescribeTweenerKinds(TypeRegistry& types);

}  // namespace brannock::ui
