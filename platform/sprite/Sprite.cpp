#include "platform/sprite/Sprite.h"

#include <SDL.h>

#include <cmath>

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

namespace {

SDL_Surface* Wrap(const Bitmap& bitmap) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                            32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Bitmap Sprite::Rasterise(int width, int height) const {
  if (shape_) return RasteriseShape(*shape_, width, height);
  if (width == image_.width && height == image_.height) return image_;
  Bitmap out(width, height);
  if (image_.width == 0 || image_.height == 0) return out;
  SDL_Surface* from = Wrap(image_);
  SDL_Surface* to = Wrap(out);
  if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

}  // namespace ll
