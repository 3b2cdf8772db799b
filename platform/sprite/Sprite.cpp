/*
 * Gives a sprite's pixels, size and opacity from one of three sources: a shape, a bitmap at hand
 * or a decode function run on first need. The size queries look for a shape first, then for a
 * deferred picture, then use the bitmap. Copies of a deferred sprite share one block, so a single
 * decode serves them all.
 */
#include "platform/sprite/Sprite.h"

#include <cmath>

#include "platform/sprite/BitmapAlpha.h"
#include "platform/sprite/BitmapScale.h"

namespace ll {

namespace {
bool IsWhollyOpaque(const Bitmap& image) { return image.width > 0 && image.height > 0 && IsOpaque(image); }
}  // namespace

Sprite Sprite::FromShape(const ShapeDescription& shape, float pixelsPerUnit) {
  Sprite s;
  s.shape_ = shape;
  s.pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

Sprite Sprite::FromImage(Bitmap image, float pixelsPerUnit) {
  Sprite s;
  s.image_ = std::move(image);
  s.opaque_ = IsWhollyOpaque(s.image_);
  s.pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

// Width() and Height() keep answering from the size given here, without decoding, so it has to
// match the bitmap.
Sprite Sprite::FromImageWhenDrawn(int width, int height, std::function<Bitmap()> decode, float pixelsPerUnit) {
  Sprite s;
  s.deferred_ = std::make_shared<Deferred>();
  s.deferred_->width = width;
  s.deferred_->height = height;
  s.deferred_->decode = std::move(decode);
  s.pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

int Sprite::Width() const {
  if (shape_) return static_cast<int>(std::lround(shape_->size.x));
  return deferred_ ? deferred_->width : image_.width;
}

int Sprite::Height() const {
  if (shape_) return static_cast<int>(std::lround(shape_->size.y));
  return deferred_ ? deferred_->height : image_.height;
}

const Bitmap& Sprite::Image() const {
  if (!deferred_) return image_;
  // Other threads wait here until the first has stored both results; if decode throws, the next
  // call tries again.
  std::call_once(deferred_->decoded, [d = deferred_.get()] {
    d->image = d->decode();
    d->opaque = IsWhollyOpaque(d->image);
  });
  return deferred_->image;
}

bool Sprite::IsOpaquePicture() const {
  if (shape_) return false;
  if (!deferred_) return opaque_;
  Image();  // decodes it, and finds its opacity with it
  return deferred_->opaque;
}

bool Sprite::DrawsAs(const Sprite& other) const {
  if (shape_ || other.shape_) return shape_ == other.shape_;
  if (deferred_ || other.deferred_) return false;
  // Sizes are compared too, since 2 × 3 and 3 × 2 pixels both take 24 bytes.
  return image_.width == other.image_.width && image_.height == other.image_.height && image_.rgba == other.image_.rgba;
}

Bitmap Sprite::Rasterise(int width, int height) const {
  if (shape_) return RasteriseShape(*shape_, width, height);
  const Bitmap& image = Image();
  if (image.width == 0 || image.height == 0) return Bitmap(width, height);
  return ScaleBitmap(image, width, height);
}

}  // namespace ll
