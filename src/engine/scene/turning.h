// Rotations for things that steer.
#pragma once

#include "base/geometry.h"

namespace brannock::engine {

// The shortest turn that takes one direction onto the other; none when either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);
// These go the shorter way, and clamp `t` to [0, 1].
Quaternion Nlerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

}  // namespace brannock::engine
