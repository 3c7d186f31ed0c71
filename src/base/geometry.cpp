/*
 * Converts between Euler angles and quaternions, reads colours and finds the box around a
 * transformed box. The functions share no changing state. FromEuler and ToEuler must agree on the
 * order of turns, since ToEuler picks its angles out of the matrix entries which that order
 * yields.
 */
#include "base/geometry.h"

#include <charconv>

#include "base/number.h"
#include "base/text.h"

namespace brannock::inline base {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "#F00"},          {"cyan", "#0FF"},      {"blue", "#00F"},      {"darkblue", "#0000A0"},
    {"lightblue", "#ADD8E6"}, {"purple", "#800080"}, {"yellow", "#FF0"},    {"lime", "#0F0"},
    {"fuchsia", "#F0F"},      {"white", "#FFF"},     {"silver", "#C0C0C0"}, {"grey", "#808080"},
    {"gray", "#808080"},      {"black", "#000"},     {"orange", "#FFA500"}, {"brown", "#A52A2A"},
    {"maroon", "#800000"},    {"green", "#008000"},  {"olive", "#808000"},  {"navy", "#000080"},
    {"teal", "#008080"},      {"aqua", "#0FF"},      {"magenta", "#F0F"}};

// A rounding error just below zero must read as 0, not as 360.
float WrapAngle(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : std::max(0.f, degrees);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

// Column 2 of the matrix is (sin y cos x, -sin x, cos y cos x). cosX is a length and never
// negative, which keeps x within 90 degrees of level: FromEuler({100, 0, 0}) comes back as about
// {80, 180, 180}, the same rotation.
Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const float x = WrapAngle(std::atan2(-m[2][1], cosX));
    // Looking straight up or down, y and z turn about one axis; y takes the whole turn.
    if (cosX < 1e-4) return {x, WrapAngle(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapAngle(std::atan2(m[2][0], m[2][2])), WrapAngle(std::atan2(m[0][1], m[1][1]))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // With `up` zero or along `forward`, another axis must fix the roll: kUp, or -kForward when
    // forward is steep. Looking straight up gives +x as right.
    if (right == Vector3(0)) right = Normalized(glm::cross(std::abs(forward.y) < 0.5f ? kUp : -kForward, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

std::optional<Color> TryParseColor(std::string_view text) {
    for (const auto& [name, code] : kColorNames) {
        if (EqualsIgnoreCase(text, name)) text = code;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Five or seven digits count as pairs and fail the next test.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" ends short and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255 : 15);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 newSize(0);
    // Each scaled column is an edge of the turned box, and the absolute edges add up to its
    // extent: a quarter turn about y makes {4, 1, 2} into {2, 1, 4}.
    for (int axis = 0; axis < 3; ++axis) newSize += glm::abs(Vector3(matrix[axis]) * size[axis]);
    // The resulting w is dropped without a division, so the matrix must be affine.
    return {matrix * Vector4(center, 1), newSize};
}

}  // namespace brannock::inline base
