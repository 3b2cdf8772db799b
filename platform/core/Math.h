#pragma once
// Small value types for positions, rotations and colours. Floats throughout, as the game stores them.
#include <cmath>

namespace ll {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
  [[nodiscard]] Vec2 XY() const { return {x, y}; }
};

/// Unit quaternion; identity by default.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(Quat, Quat) = default;

  /// Rotation of `degrees` about `axis` (need not be normalised).
  static Quat AngleAxis(float degrees, Vec3 axis);
  /// Rotation about z only, the usual case on the battlefield plane.
  static Quat FromZDegrees(float degrees) { return AngleAxis(degrees, {0, 0, 1}); }
  /// Spherical interpolation along the shorter arc; t is clamped to 0..1.
  static Quat Slerp(Quat a, Quat b, float t);
  [[nodiscard]] Quat Normalized() const;
  /// Angle about z in degrees, in (-180, 180].
  [[nodiscard]] float ZDegrees() const;
  friend Quat operator*(Quat a, Quat b);
  friend Vec3 operator*(Quat q, Vec3 v);
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace ll
