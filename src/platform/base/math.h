#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// The small geometry of a flat game: vectors, colours, rectangles and affine maps. y is up; angles are in degrees,
// counter-clockwise.
namespace Orvane {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Shorter than 1e-5: too short to have a direction.
    constexpr bool IsZero() const { return LengthSquared() < 1e-10f; }
    // Zero for a vector without a direction.
    Vector2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? Vector2{x / length, y / length} : Vector2{};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
// Bit for bit: unlike ==, it tells -0 from 0.
constexpr bool Identical(Vector2 a, Vector2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
Vector2 Rotated(Vector2 vector, float degrees);
// The turn from one direction to the other, in (-180, 180]; 0 when either is zero.
float SignedAngle(Vector2 from, Vector2 to);
// At most `step` from `from` towards `to`, never past it.
Vector2 MoveTowards(Vector2 from, Vector2 to, float step);

// Scene objects live on a plane; this is for Euler angles and for the few records that carry a z.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Channels from 0 to 1, not premultiplied. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color FromHex(unsigned rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vector2 centre, Vector2 size) { return Between(centre - size / 2, centre + size / 2); }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    // Of no width or height when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// A map of the plane: where its axes and its origin go. `a * b` applies b first.
struct Affine {
    Vector2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Scales, then turns, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale);

    constexpr Vector2 Direction(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vector2 Point(Vector2 p) const { return Direction(p) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    // A map that flattens the plane has no inverse; it gives one that sends everything to (0, 0).
    Affine Inverse() const;
    // The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vector2 size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                           std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
        return Rect::Around(Point(rect.Centre()), size);
    }
};

}  // namespace Orvane
