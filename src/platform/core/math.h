#pragma once
// Small value types shared by the whole engine layer.
#include <algorithm>
#include <cmath>

namespace kilat {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  [[nodiscard]] float length() const { return std::sqrt(x * x + y * y + z * z); }
  /// The unit vector in this direction, or zero for a zero vector.
  [[nodiscard]] Vec3 normalized() const {
    const float len = length();
    return len > 1e-12f ? Vec3{x / len, y / len, z / len} : Vec3{};
  }
  [[nodiscard]] Vec2 xy() const { return {x, y}; }
};

inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}

/// A colour with channels that may exceed 1 (they brighten the sprite's material).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

/// An axis-aligned rectangle: x, y of the lower-left corner, width and height.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  [[nodiscard]] bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
  [[nodiscard]] bool overlaps(const Rect& o) const {
    return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
/// Every channel limited to 0..1.
inline Color clamped(Color c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

inline constexpr float kPi = 3.14159265358979323846f;
inline float deg_to_rad(float deg) {
  return deg * kPi / 180.0f;
}

/// Rotates a vector in the plane by `deg` degrees counter-clockwise.
inline Vec2 rotate(Vec2 v, float deg) {
  const float r = deg_to_rad(deg);
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace kilat
