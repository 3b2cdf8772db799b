/*
 * Tints a bitmap's bytes in place and scans its alpha, giving up on a picture or a row at the
 * first pixel below 255.
 */
#include "platform/sprite/BitmapAlpha.h"

namespace ll {

void TintBitmap(Bitmap& bitmap, std::array<std::uint8_t, 4> tint) {
  std::uint8_t* p = bitmap.rgba.data();
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4)
    for (int c = 0; c < 4; ++c) p[i + c] = static_cast<std::uint8_t>(p[i + c] * tint[c] / 255);
}

bool IsOpaque(const Bitmap& bitmap) {
  for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4)
    if (bitmap.rgba[i] != 255) return false;
  return true;
}

RowSpan OpaqueRows(const Bitmap& bitmap) {
  RowSpan best, run;
  for (int y = 0; y < bitmap.height; ++y) {
    bool opaque = true;
    for (int x = 0; x < bitmap.width && opaque; ++x) opaque = bitmap.Pixel(x, y)[3] == 255;
    if (!opaque) {
      run = {y + 1, y + 1};
      continue;
    }
    run.last = y + 1;
    // Strictly longer, so the earliest of equal runs wins: with rows 0, 1, 3 and 4 opaque, the
    // result is {0, 2}.
    if (run.last - run.first > best.last - best.first) best = run;
  }
  return best;
}

}  // namespace ll
