#pragma once
#include <functional>
#include <memory>
#include <mutex>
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
  /// A picture of width × height pixels that `decode` gives when first drawn (once, from any
  /// thread); a picture it cannot give (an empty bitmap) draws as nothing.
  static Sprite FromImageWhenDrawn(int width, int height, std::function<Bitmap()> decode, float pixelsPerUnit = 100);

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
  /// Whether it rasterises as `other` does at every size: the same shape, or the same decoded
  /// pixels (a picture decoded only when drawn is compared by nothing, so never).
  bool DrawsAs(const Sprite& other) const;
  /// Whether it is a picture (decoded on first use) with no pixel less than opaque; false for a
  /// shape and for an empty picture.
  bool IsOpaquePicture() const;
  /// A picture's own pixels, decoded on first use; empty for a shape.
  const Bitmap& Image() const;

 private:
  struct Deferred {
    int width = 0, height = 0;
    std::function<Bitmap()> decode;
    std::once_flag decoded;
    Bitmap image;
    bool opaque = false;  // found as it is decoded
  };

  std::optional<ShapeDescription> shape_;
  Bitmap image_;
  bool opaque_ = false;  // image_'s, found once it is given
  std::shared_ptr<Deferred> deferred_;  // shared: sprites are copied as the loader assigns them
  float pixelsPerUnit_ = 100;
};

}  // namespace ll
