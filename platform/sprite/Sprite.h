#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/sprite/Bitmap.h"
#include "platform/sprite/Shape.h"

namespace ll {

/// A picture to draw: a decoded PNG or a procedural shape, with its pixels-per-world-unit.
/// Sprite assets live in the ContentDb; their addresses stay put for the content's lifetime.
class Sprite {
 public:
  /// An empty sprite (0 × 0), as the content loader makes before reading the file.
  Sprite() = default;
  /// A procedural shape, drawn afresh at each size it is shown at.
  static Sprite FromShape(const ShapeDescription& shape, float pixelsPerUnit = 100);
  /// A decoded picture, resampled to each size it is shown at.
  static Sprite FromImage(Bitmap image, float pixelsPerUnit = 100);

  /// Authored pixel size: the PNG's, or the shape's "size".
  int Width() const;
  /// Authored pixel height.
  int Height() const;
  /// How many of its pixels make one world unit.
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// Size in world units when drawn at its own pixel size.
  Vec2 WorldSize() const { return {Width() / pixelsPerUnit_, Height() / pixelsPerUnit_}; }
  /// The sprite as exactly width × height pixels: a shape is drawn afresh, an image resampled.
  Bitmap Rasterise(int width, int height) const;

 private:
  std::optional<ShapeDescription> shape_;
  Bitmap image_;
  float pixelsPerUnit_ = 100;
};

}  // namespace ll
