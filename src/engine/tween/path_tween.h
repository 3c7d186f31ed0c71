// Tweens that do more than go from one value to another.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace brannock::engine {

// Moves the world position along a Catmull-Rom spline through the points, at an even pace before easing.
Tween& TweenPath(Transform& transform, const std::vector<Vector3>& points, float duration);

// How much of a punch is felt at that progress: a swing to either side, `vibrato` times a second, that dies away.
float PunchShare(float t, float duration, int vibrato);
// Swings the scale out by `punch` and lets it ring back to what it was.
Tween& TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato);

}  // namespace brannock::engine
