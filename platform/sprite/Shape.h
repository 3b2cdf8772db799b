#pragma once
// Procedural sprite shapes, drawn at load (and again at each size they are shown at).
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"
#include "platform/core/Math.h"
#include "platform/sprite/Bitmap.h"

namespace ll {

LL_ENUM(ShapeKind, circle, rect, roundedRect, ring, triangle);

/// A border drawn inside the shape's edge.
struct ShapeOutline {
  float width = 0;  // pixels of the authored size
  Color color{0, 0, 0, 1};
  friend bool operator==(const ShapeOutline&, const ShapeOutline&) = default;

  static void Describe(Fields<ShapeOutline>& f) {
    LL_FIELD(f, width);
    LL_FIELD(f, color);
  }
};

/// What a shape sprite looks like, in pixels of its authored size.
struct ShapeDescription {
  ShapeKind kind = ShapeKind::circle;
  Vec2 size;
  Color color;
  ShapeOutline outline;
  float cornerRadius = 0;  // roundedRect
  float thickness = 0;     // ring
  friend bool operator==(const ShapeDescription&, const ShapeDescription&) = default;
};

/// The shape stretched to exactly width × height pixels, with anti-aliased edges.
Bitmap RasteriseShape(const ShapeDescription& shape, int width, int height);

}  // namespace ll
