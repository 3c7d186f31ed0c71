// The properties that a template can have tweened.
#pragma once

#include "ui/tweens/tweener.h"

namespace brannock::ui {

class TransformTweener : public PropertyTweener<Vector3> {
public:
    bool IsWorldSpace = false;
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
    Vector3 Current() const override { return GetTransform().LocalScale(); }
    void SetCurrent(Vector3 scale) override { GetTransform().SetLocalScale(scale); }
};

// Swings the local rotation about `From`, by at most `To`, and comes to rest again. Always forward.
class SwingTweener : public TransformTweener {
public:
    // Swings a second.
    int VibratoFactor = 10;

private:
    Vector3 Current() const override { return GetTransform().LocalEulerAngles(); }
    void SetCurrent(Vector3 angles) override { GetTransform().SetLocalEulerAngles(angles); }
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

// It and `TweenAlpha` and `TweenFillAmount` stand for the kinds of `MaskableGraphicTweener`.
class TweenColor : public PropertyTweener<Color> {
    Color Current() const override;
    void SetCurrent(Color color) override;
};

// Of the canvas group, or else of the graphic. With neither it plays its last tween again.
class TweenAlpha : public PropertyTweener<float> {
public:
    TweenAlpha() { From = To = 1; }
    void Play(bool isForward) override;

private:
    float Current() const override;
    void SetCurrent(float alpha) override;
};

class TweenFillAmount : public PropertyTweener<float> {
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
    float Current() const override;
    void SetCurrent(float value) override;
};

void DescribeTweenerKinds(TypeRegistry& types);

}  // namespace brannock::ui
