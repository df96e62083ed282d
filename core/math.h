/*
 * Plain float value types for points, colours and rectangles, with free helpers built on their
 * operators. Inputs are not validated, and equality is exact, without tolerance.
 */
#pragma once
#include <cmath>

namespace core {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// Positions carry a depth (z): nearer the camera is smaller z, as the game's content assumes.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrMagnitude()); }
};

// Depth counts too: points with equal x and y but z of 0 and 3 are 3 apart. Take XY() of both for
// the flat distance.
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is not clamped: between 0 and 10, t = 1.5 gives 15.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Moves `from` towards `to` by at most `maxStep`, never overshooting.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = d.Length();
    // Returning `to` itself makes arrival exact, so == can detect it. The zero test matters for a
    // negative maxStep, where it prevents a division by zero. From (0, 0, 0) to (3, 4, 0) with
    // maxStep 2, len is 5 and the result is about (1.2, 1.6, 0).
    if (len <= maxStep || len == 0.0f) return to;
    return from + d * (maxStep / len);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle given by centre and full size.
struct Box2 {
    Vec2 center;
    Vec2 size;
    constexpr float Left() const { return center.x - size.x / 2; }
    constexpr float Right() const { return center.x + size.x / 2; }
    constexpr float Bottom() const { return center.y - size.y / 2; }
    constexpr float Top() const { return center.y + size.y / 2; }
    // Edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top(); }
    // A point inside comes back unchanged. With centre (0, 0) and size (4, 2), the point (5, 0.5)
    // gives (2, 0.5).
    Vec2 ClosestPoint(Vec2 p) const { return {Clamp(p.x, Left(), Right()), Clamp(p.y, Bottom(), Top())}; }
};

}  // namespace core
