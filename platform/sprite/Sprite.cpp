#include "platform/sprite/Sprite.h"

#include <cmath>

#include "platform/sprite/BitmapScale.h"

namespace ll {

Sprite Sprite::FromShape(const ShapeDescription& shape, float pixelsPerUnit) {
  Sprite s;
  s.shape_ = shape;
  s.pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

Sprite Sprite::FromImage(Bitmap image, float pixelsPerUnit) {
  Sprite s;
  s.image_ = std::move(image);
  s.pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

int Sprite::Width() const { return shape_ ? static_cast<int>(std::lround(shape_->size.x)) : image_.width; }
int Sprite::Height() const { return shape_ ? static_cast<int>(std::lround(shape_->size.y)) : image_.height; }

Bitmap Sprite::Rasterise(int width, int height) const {
  if (shape_) return RasteriseShape(*shape_, width, height);
  return ScaleBitmap(image_, width, height);
}

}  // namespace ll
