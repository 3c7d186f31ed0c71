// Tweens that rattle a value, more and more weakly, and leave it where it was.
#pragma once

#include "engine/tween/tween.h"

namespace brannock::engine {

struct Shake {
    Vector3 strength{1};
    // Swings a second.
    int vibrato = 10;
    // By how many degrees a swing may stray from going straight back.
    float randomness = 90;
};

// The offset at each progress of one such shake.
Delegate<Vector3(float)> PlanShake(float duration, const Shake& shake);

// Around whatever `get` gives once the delay is over. Linear, unless an ease is set.
Tween& TweenShake(float duration, const Shake& shake, Delegate<Vector3()> get, Delegate<void(Vector3)> set);
Tween& TweenShakePosition(Transform& transform, float duration, const Shake& shake);

}  // namespace brannock::engine
