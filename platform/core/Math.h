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
  // Inline: transforms run them many times a frame.
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vec3 operator*(Quat q, Vec3 v) {
    // v' = v + 2w(u×v) + 2u×(u×v), with u the vector part
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = Cross(u, v) * 2.f;
    return v + t * q.w + Cross(u, t);
  }

 private:
  static Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

/// std::lround(v) for a float within int's range, as a plain cast: a float and a half add up
/// exactly in a double, so truncating rounds halves away from zero as lround does. A browser runs
/// lround as a library call, which was most of the cost of drawing sprites and synthesising tunes.
inline int RoundToInt(float v) {
  const double d = v;
  return static_cast<int>(d + (d < 0 ? -0.5 : 0.5));
}

}  // namespace ll
