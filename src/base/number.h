// Arithmetic without undefined behaviour, and numbers to and from text whatever the locale.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace brannock::inline base {

// Tolerates min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// `value` wrapped into [0, length].
inline float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}
bool Approximately(float a, float b);

// Drops the fraction. NaN and values out of range give the lowest integer.
template <std::signed_integral T = int>
T TruncateToInt(double value) {
    constexpr auto kLowest = std::numeric_limits<T>::min();
    return value >= static_cast<double>(kLowest) && value < -static_cast<double>(kLowest) ? static_cast<T>(value)
                                                                                          : kLowest;
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
template <std::signed_integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// For bool, int, uint32_t, int64_t, uint64_t, float and double. Blanks around the number and a "+" are allowed.
template <class T>
std::optional<T> TryParse(std::string_view text);
// The same, with a format or overflow error in place of no result.
template <class T>
T Parse(std::string_view text);

// "True" or "False".
std::string ToText(std::same_as<bool> auto value) { return value ? "True" : "False"; }
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToText(T value) { return std::to_string(value); }
// The shortest text that reads back: "1.5", "3", "1E+20", "NaN".
std::string ToText(float value);
std::string ToText(double value);

}  // namespace brannock::inline base
