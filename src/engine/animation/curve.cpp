/*
 * Works out keyed values over time and counts the marks that a step passes. AnimationCurve bends
 * between single values by the tangents of its keys, while Track eases between rows of up to four
 * numbers. Both look keys up by binary search and so need them in order of time: a curve inserts
 * each key at its place, and a track refuses rows that are out of order. Outside the keys, the
 * nearest key's numbers hold.
 */
#include "engine/animation/curve.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

// A stall must not replay a short loop's events without end.
constexpr int kMostPasses = 16;

float Slope(const Keyframe& from, const Keyframe& to) {
    // Two keys at one time have no slope, and 0 avoids the division by zero.
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

// In files, a key is [time, value] or [time, value, inTangent, outTangent].
std::vector<std::vector<float>> ListKeys(const AnimationCurve& curve) {
    std::vector<std::vector<float>> rows;
    for (const Keyframe& key : curve.Keys()) rows.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return rows;
}

// The old keys go first, so after an error the curve holds the rows before the bad one. Of two
// rows with the same time the first stays. A row of two numbers gets no tangents from its
// neighbours, unlike in AddKey(time, value).
void ReadKeys(AnimationCurve& curve, const std::vector<std::vector<float>>& rows) {
    curve = {};
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4) throw Error(ErrorKind::Format, "A key is two or four numbers.");
        curve.AddKey(row.size() == 2 ? Keyframe{row[0], row[1]} : Keyframe{row[0], row[1], row[2], row[3]});
    }
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
    // With both tangents equal to the slope, the cubic in Evaluate becomes a straight line.
    return {{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}};
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.begin()) return next->value;
    const Keyframe& previous = next[-1];
    if (next == m_keys.end()) return previous.value;

    // AddKey refuses a second key at the same time, so the span is above 0. Tangents are slopes
    // over time, hence their factor of span below. Between (0, 0) and (2, 4) with flat tangents,
    // time 0.5 gives t = 0.25 and a value of 0.625, where a straight line would give 1.
    const float span = next->time - previous.time, t = (time - previous.time) / span, u = 1 - t;
    return u * u * ((1 + 2 * t) * previous.value + t * span * previous.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(m_keys, key.time, {}, &Keyframe::time);
    // A key that is already there wins, and -1 tells the caller that nothing was added.
    if (place != m_keys.end() && place->time == key.time) return -1;
    const auto index = static_cast<int>(place - m_keys.begin());
    m_keys.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey({time, value});
    if (index < 0) return index;
    const int last = static_cast<int>(m_keys.size()) - 1;
    // The slope runs between the two neighbours: adding (1, 3) between (0, 0) and (2, 4) gives 2.
    // At either end the key stands in for the missing neighbour. The neighbours' own tangents stay
    // as they were.
    m_keys[index].inTangent = m_keys[index].outTangent =
        Slope(m_keys[std::max(0, index - 1)], m_keys[std::min(last, index + 1)]);
    return index;
}

void Track::SetKeys(const std::vector<std::vector<float>>& keys) {
    const auto isWellFormed = [&](const auto& key) {
        return key.size() >= 2 && key.size() <= 5 && key.size() == keys[0].size();
    };
    // All rows are checked before any is stored, so a failure leaves the old keys. Equal times
    // pass, which allows a jump, and so does an empty list.
    if (!std::ranges::all_of(keys, isWellFormed) ||
        !std::ranges::is_sorted(keys, {}, [](const auto& key) { return key[0]; })) {
        throw Error(ErrorKind::Format, "Each key is a time and up to four numbers, as many in each, in order of time.");
    }
    m_keys = keys;
}

Vector4 Track::Sample(float time, Vector4 value) const {
    if (m_keys.empty()) return value;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, [](const auto& key) { return key[0]; });
    const std::vector<float>& from = next == m_keys.begin() ? *next : next[-1];
    const std::vector<float>& to = next == m_keys.end() ? from : *next;
    const float t = Evaluate(ease, InverseLerp(from[0], to[0], time));
    // Not clamped, so an ease that overshoots goes past the key. Numbers that the rows lack keep
    // what the caller passed: rows of a time and two numbers leave z and w alone.
    for (size_t i = 1; i < from.size(); ++i) value[static_cast<int>(i) - 1] = LerpUnclamped(from[i], to[i], t);
    return value;
}

int TimesPassed(float mark, float from, float to, float length, bool loops) {
    if (to <= from) return 0;
    if (!loops || length <= 0)
        return from <= std::min(mark, length) && (mark < to || to >= length) && (from < length || from == 0);
    // Each term counts the passes up to one end of the step. With a length of 2 and a mark at 0.5,
    // going from 0.4 to 4.6 gives 3 - 0 = 3, for 0.5, 2.5 and 4.5. A mark at the length or beyond
    // counts whenever the loop wraps.
    const double passes = mark >= length ? std::floor(to / length) - std::floor(from / length)
                                         : std::ceil((to - mark) / length) - std::ceil((from - mark) / length);
    return Clamp(TruncateToInt(passes), 0, kMostPasses);
}

void DescribeCurves(TypeRegistry& types) {
    // Keys that are set through the registry go through ReadKeys, and so are checked and put in
    // order.
    types.Class<AnimationCurve>("AnimationCurve")
        .Field("keys", &ListKeys, &ReadKeys)
        .Method("Evaluate", &AnimationCurve::Evaluate, {"time"});
}

}  // namespace brannock::engine
