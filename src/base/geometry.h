// Vectors, rotations, colours and boxes. y is up, z is forward and angles are in degrees.
#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brannock::inline base {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
// Its constructor takes w first; files and scripts give x, y, z, w. The default is the identity.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// The zero vector for one too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
// The identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a basic colour name.
std::optional<Color> TryParseColor(std::string_view text);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.f; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vector3 center, size;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.f, max - min}; }
    Vector3 Min() const { return center - size / 2.f; }
    Vector3 Max() const { return center + size / 2.f; }
    void Encapsulate(const Bounds& o) { *this = Between(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
    // The box around this one's corners after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin, direction;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace brannock::inline base
