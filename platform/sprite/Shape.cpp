#include "platform/sprite/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ll {

namespace {

// Every shape is a signed distance (negative inside) in authored pixels from the shape's centre,
// with y down as in the bitmap; coverage of a pixel then follows from its distance alone.
float BoxDistance(Vec2 p, Vec2 half) {
  float qx = std::abs(p.x) - half.x, qy = std::abs(p.y) - half.y;
  float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f);
}

// Exact for circles; for ellipses close enough to anti-alias an edge.
float EllipseDistance(Vec2 p, Vec2 half) {
  float k = std::hypot(p.x / half.x, p.y / half.y);
  return (k - 1) * std::min(half.x, half.y);
}

// Apex at the top centre, base along the bottom edge. The largest of the edge distances is exact
// inside a convex shape and good enough just outside it.
float TriangleDistance(Vec2 p, Vec2 half) {
  const Vec2 corners[3] = {{0, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  float d = -1e30f;
  for (int i = 0; i < 3; ++i) {
    Vec2 a = corners[i], b = corners[(i + 1) % 3];
    Vec2 edge = b - a;
    float length = std::hypot(edge.x, edge.y);
    Vec2 outward{edge.y / length, -edge.x / length};
    d = std::max(d, (p.x - a.x) * outward.x + (p.y - a.y) * outward.y);
  }
  return d;
}

float Distance(const ShapeDescription& shape, Vec2 p) {
  Vec2 half = shape.size * 0.5f;
  switch (shape.kind) {
    case ShapeKind::circle: return EllipseDistance(p, half);
    case ShapeKind::rect: return BoxDistance(p, half);
    case ShapeKind::roundedRect: {
      float r = shape.cornerRadius;
      return BoxDistance(p, {half.x - r, half.y - r}) - r;
    }
    case ShapeKind::ring: {
      float t = shape.thickness;
      return std::abs(EllipseDistance(p, half) + t * 0.5f) - t * 0.5f;
    }
    case ShapeKind::triangle: return TriangleDistance(p, half);
  }
  return 1;
}

// How much of a pixel whose centre lies `distance` pixels outside an edge is covered.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(RoundToInt(std::clamp(v, 0.f, 1.f) * 255)); }

// The pixel at `d` pixels from the edge (negative inside).
void Shade(const ShapeDescription& shape, float d, float toPixels, std::uint8_t* out) {
  float inner = shape.outline.width > 0 ? Coverage(d + shape.outline.width * toPixels) : 1.f;
  const Color& fill = shape.color;
  const Color& line = shape.outline.color;
  Color c{line.r + (fill.r - line.r) * inner, line.g + (fill.g - line.g) * inner, line.b + (fill.b - line.b) * inner,
          line.a + (fill.a - line.a) * inner};
  out[0] = Byte(c.r);
  out[1] = Byte(c.g);
  out[2] = Byte(c.b);
  out[3] = Byte(c.a * Coverage(d));
}

// Whether a point of a box (rounded or not) lies `depth` or more inside it, by its sides alone:
// false in the rounded corners, which then take the distance itself.
bool DeepInBox(const ShapeDescription& shape, Vec2 p, float depth) {
  Vec2 half = shape.size * 0.5f;
  float corner = shape.kind == ShapeKind::roundedRect ? shape.cornerRadius : 0.f;
  float x = std::abs(p.x), y = std::abs(p.y);
  if (x > half.x - depth || y > half.y - depth) return false;
  return x <= half.x - corner || y <= half.y - corner;
}

// `count` pixels from `out` on, each the same four bytes: copied in doubling runs.
void FillPixels(std::uint8_t* out, int count, const std::uint8_t pixel[4]) {
  std::memcpy(out, pixel, 4);
  const std::size_t bytes = static_cast<std::size_t>(count) * 4;
  for (std::size_t done = 4; done < bytes; done *= 2) std::memcpy(out + done, out, std::min(done, bytes - done));
}

}  // namespace

Bitmap RasteriseShape(const ShapeDescription& shape, int width, int height) {
  Bitmap bitmap(width, height);
  float sx = width / shape.size.x, sy = height / shape.size.y;
  float toPixels = std::min(sx, sy);
  // Inside a box, past its edge and outline, every pixel is the same: shaded once and copied. A
  // pixel's margin more than the edge's fade keeps rounding from ever telling them apart, and the
  // panels are most of the pixels drawn at the first frame.
  const bool box = shape.kind == ShapeKind::rect || shape.kind == ShapeKind::roundedRect;
  const float depth = (1.5f + std::max(shape.outline.width * toPixels, 0.f)) / toPixels;
  std::uint8_t inside[4];
  Shade(shape, -1e30f, toPixels, inside);
  auto at = [&](int x, int y) { return Vec2{(x + 0.5f) / sx - shape.size.x * 0.5f, (y + 0.5f) / sy - shape.size.y * 0.5f}; };
  auto deep = [&](int x, int y) { return box && DeepInBox(shape, at(x, y), depth); };
  auto shade = [&](int x, int y) { Shade(shape, Distance(shape, at(x, y)) * toPixels, toPixels, bitmap.Pixel(x, y)); };
  for (int y = 0; y < height; ++y) {
    // Along a row the deep pixels are one run (|x| within a bound): shaded up to it from either
    // side, filled between.
    int left = 0, right = width - 1;
    for (; left < width && !deep(left, y); ++left) shade(left, y);
    if (left == width) continue;
    for (; !deep(right, y); --right) shade(right, y);
    FillPixels(bitmap.Pixel(left, y), right - left + 1, inside);
  }
  return bitmap;
}

}  // namespace ll
