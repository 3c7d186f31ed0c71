/*
 * Moves a transform along a curve, or makes its scale ring, with a write callback handed to
 * `Tween::Start`. Both callbacks hold the transform by reference, and `SetTarget` ends the tween
 * once the transform is destroyed, so neither outlives it. The path is measured once, when the
 * tween is made; later changes to the points do not reach it.
 */
#include "engine/tween/path_tween.h"

#include <numbers>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/scene/transform.h"

namespace brannock::engine {
namespace {

constexpr int kSubdivisions = 10;

struct Waypoint {
    Vector3 position;
    float distance;
};

// Gives each point the distance travelled up to it. Three points make 21 waypoints. At the ends,
// the clamped index repeats the outer point as the missing spline neighbour, and the last step of
// a segment takes the given point itself, free of rounding.
std::vector<Waypoint> Subdivide(const std::vector<Vector3>& points) {
    const auto point = [&](int index) { return At(points, Clamp(index, 0, static_cast<int>(points.size()) - 1)); };
    std::vector<Waypoint> path{{point(0), 0}};
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        for (int step = 1; step <= kSubdivisions; ++step) {
            const Vector3 next = step == kSubdivisions
                                     ? point(i + 1)
                                     : glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                                                       static_cast<float>(step) / kSubdivisions);
            path.push_back({next, path.back().distance + glm::distance(path.back().position, next)});
        }
    }
    return path;
}

}  // namespace

Tween& TweenPath(Transform& transform, const std::vector<Vector3>& points, float duration) {
    const auto write = [&transform, path = Subdivide(points)](float t) {
        const float distance = Clamp01(t) * path.back().distance;
        // The first waypoint strictly farther along, so the two that are blended never lie at the
        // same distance, even where points repeat. At the full distance there is none, and the
        // last position is used.
        const auto next = std::ranges::upper_bound(path, distance, {}, &Waypoint::distance);
        if (next == path.end() || next == path.begin()) return transform.SetPosition(path.back().position);
        transform.SetPosition(
            Lerp(next[-1].position, next->position, InverseLerp(next[-1].distance, next->distance, distance)));
    };
    return Tween::Start(duration, write).SetTarget(transform);
}

float PunchShare(float t, float duration, int vibrato) {
    // A whole number of half waves, at least one: 10 a second for 0.3 seconds make 3.
    const float swings = std::max(1.f, std::round(static_cast<float>(vibrato) * duration));
    return (1 - t * t) * std::sin(t * swings * std::numbers::pi_v<float>);
}

// It adds to the scale rather than setting it, so that punches that overlap leave nothing behind.
Tween& TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato) {
    const auto write = [=, &transform, applied = 0.f](float t) mutable {
        // `applied` is what this tween has added so far. The share is 0 at t = 1, so the last
        // write takes the remainder back.
        const float share = PunchShare(t, duration, vibrato);
        transform.SetLocalScale(transform.LocalScale() + punch * (share - std::exchange(applied, share)));
    };
    return Tween::Start(duration, write).SetEase(Ease::Linear).SetTarget(transform);
}

}  // namespace brannock::engine
