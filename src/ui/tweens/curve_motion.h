// The designers' curves by id, and the component that moves its object along such curves.
#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brannock::ui {

namespace AnimationCurveManager {

// Loads the curve set; a later call replaces it.
void Init();
// From the list for the game world, and from that for the UI. Null for an unknown id, and before `Init`. Good until
// the next `Init`.
const engine::AnimationCurve* GetCurve(int key);
const engine::AnimationCurve* GetUICurve(int key);
// Keep a spare curve in the set, which nothing reads; without a set, a null-reference error.
void AddCurveA(const engine::AnimationCurve& curve);
void AddCurveB(const engine::AnimationCurve& curve);
void AddCurveC(const engine::AnimationCurve& curve);

}  // namespace AnimationCurveManager

namespace PathTweenExtensions {

// Once the tween is over, turns its transform back to the Z angle that it had one step before the end, which a path
// tween that faces along its path would otherwise leave at its last heading.
Ref<engine::Tween> KeepRotaion(const Ref<engine::Tween>& doPathTweener);

}  // namespace PathTweenExtensions

// Moves x and y toward a target by one curve each, over normalised time, and scales by a third.
class BrannockTween : public engine::Behaviour {
public:
    // The speed argument has no effect: `duration` decides.
    void Play(Vector3 target, float speed, bool isLocalTarget, const Action& onFinished);
    void PlayDefault(Vector3 target, const Action& onFinished);
    Vector3 GetPos() const;

    std::optional<engine::AnimationCurve> curveX, curveY, curveScale;
    bool isStart = false, isLook = false, isLocal = false;
    // The object's axis that is turned toward the motion.
    Vector3 look = kUp;
    float speed = 0, duration = 1, curTime = 0, weight = 0;
    Vector3 targetPos, startPos, offsetPos;
    Action callback;

private:
    void Update() override;
    void DropReferences() override { callback = nullptr; }
    // Endless for no duration, so that such a move ends in its first frame.
    float FullSpeed() const { return 1 / duration; }

    // Where it was at the frame before, and how it moved then.
    Vector3 lastPos, dir;
};

void DescribeCurveMotion(TypeRegistry& types);

}  // namespace brannock::ui
