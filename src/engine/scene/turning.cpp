/*
 * Builds the turn between two directions and blends two rotations, with the exact half turn as a
 * case of its own.
 */
#include "engine/scene/turning.h"

#include "base/number.h"

namespace brannock::engine {

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // Normalizing halves the angle: from x to y the cosine is 0 and the cross product z, which
    // gives a quarter turn about z.
    if (cosine > -0.999999f) return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
    // Straight back. Something flat must turn within its plane, not flip over.
    const Vector3 axis = std::abs(from.z) < 0.9f ? kForward : kUp;
    return Quaternion(0, Normalized(axis - from * glm::dot(axis, from)));
}

Quaternion Nlerp(const Quaternion& from, const Quaternion& to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // `-to` is nearer.
    return glm::normalize(from * (1 - Clamp01(t)) + (glm::dot(from, to) < 0 ? -to : to) * Clamp01(t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

}  // namespace brannock::engine
