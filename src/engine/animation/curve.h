// Values over time: smooth curves of one number, and the tracks of clips and skeletons.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/tween/ease.h"

namespace brannock::engine {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

// Cubic Hermite between its keys, and the nearest key's value outside them. Without keys it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue);

    float Evaluate(float time) const;
    // In order of time.
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    // Each returns the key's index, or -1 when there is a key at that time. The first keeps the key's tangents; the
    // second smooths those of the new key.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);

private:
    std::vector<Keyframe> m_keys;
};

// Up to four numbers that move from key to key. A key is its time followed by the numbers.
class Track {
public:
    const std::vector<std::vector<float>>& Keys() const { return m_keys; }
    void SetKeys(const std::vector<std::vector<float>>& keys);
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back()[0]; }
    // Numbers that the keys do not give stay as they are in `value`.
    Vector4 Sample(float time, Vector4 value) const;

    Ease ease = Ease::Linear;

private:
    std::vector<std::vector<float>> m_keys;
};

// Adds the track's own fields to the description of a struct that has one as its member `track`.
template <template <class> class Builder, class T>
Builder<T> WithTrack(Builder<T> builder) {
    using Keys = std::vector<std::vector<float>>;
    return builder
        .Field(
            "keys", [](const T& self) { return self.track.Keys(); },
            [](T& self, const Keys& keys) { self.track.SetKeys(keys); })
        .Field(
            "ease", [](const T& self) { return self.track.ease; }, [](T& self, Ease ease) { self.track.ease = ease; });
}

// How often a mark at `mark` is passed while a playhead moves from `from` (included) to `to`, on a strip of that
// length. One at the very end is passed when the end is reached.
int TimesPassed(float mark, float from, float to, float length, bool loops);

void DescribeCurves(TypeRegistry& types);

}  // namespace brannock::engine
