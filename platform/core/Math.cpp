#include "platform/core/Math.h"

namespace ll {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len == 0) return {};
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n == 0) return {};
  return {x / n, y / n, z / n, w / n};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (dot < 0) {  // take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  if (dot > 0.9995f) {  // nearly parallel: a normalised lerp avoids dividing by ~0
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(dot);
  float sinTheta = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / sinTheta;
  float wb = std::sin(t * theta) / sinTheta;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::ZDegrees() const {
  // Exact for rotations about z; for others it is the z part of the yaw-pitch-roll decomposition.
  return std::atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z)) / kDegToRad;
}

}  // namespace ll
