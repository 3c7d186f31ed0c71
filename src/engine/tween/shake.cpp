/*
 * Plans a random zigzag of offsets up front and then blends from one to the next as the progress
 * grows. `TweenShake` adds the offset to an origin that is read when the delay is over, and
 * `TweenShakePosition` applies this to a local position. Since the plan is fixed when the tween is
 * made, each loop repeats the same swings.
 */
#include "engine/tween/shake.h"

#include "base/random.h"
#include "engine/scene/transform.h"

namespace brannock::engine {
namespace {

constexpr float kMostSwings = 10'000;

// The offsets to pass through; the first and the last are zero.
std::vector<Vector3> PlanSwings(float duration, const Shake& shake) {
    // At least 2, so that one offset lies between the zeros. Half a second at 10 a second gives 5:
    // four offsets, at 1, 0.8, 0.6 and 0.4 of the strength.
    const float count = std::floor(Clamp(duration * static_cast<float>(shake.vibrato), 2, kMostSwings));
    const float stray = Clamp(shake.randomness, 0, 180);
    std::vector<Vector3> offsets{Vector3(0)};
    float angle = Random::Range(0.f, 360.f);
    for (float left = count; left > 1; --left) {
        angle += 180 + Random::Range(-stray, stray);
        const Vector3 direction = FromEuler({0, Random::Range(-stray, stray), angle}) * kRight;
        offsets.push_back(direction * shake.strength * (left / count));
    }
    offsets.emplace_back(0);
    return offsets;
}

}  // namespace

Delegate<Vector3(float)> PlanShake(float duration, const Shake& shake) {
    return [offsets = PlanSwings(duration, shake)](float t) {
        const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // At t = 1 `along` is the last index, which has no successor. Staying on the last pair
        // with a share of 1 gives the final zero.
        const size_t swing = std::min(static_cast<size_t>(along), offsets.size() - 2);
        return Lerp(offsets[swing], offsets[swing + 1], along - static_cast<float>(swing));
    };
}

Tween& TweenShake(float duration, const Shake& shake, Delegate<Vector3()> get, Delegate<void(Vector3)> set) {
    // Shared, because the prepare callback fills it in after the write callback has already been
    // copied.
    const auto origin = std::make_shared<Vector3>();
    const auto write = [=, offset = PlanShake(duration, shake)](float t) { set(*origin + offset(t)); };
    return Tween::Start(duration, write, [=] { *origin = get(); }).SetEase(Ease::Linear);
}

Tween& TweenShakePosition(Transform& transform, float duration, const Shake& shake) {
    return TweenShake(duration, shake, {&transform, &Transform::LocalPosition},
                      {&transform, &Transform::SetLocalPosition})
        .SetTarget(transform);
}

}  // namespace brannock::engine
