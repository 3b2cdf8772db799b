#include "platform/sprite/BitmapScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace ll {

namespace {

/// Where output position i (of `to` pixels) samples the input (of `from` pixels): the two
/// neighbouring pixel indices and the weight of the second, pixel centres lined up.
struct Tap {
  int first, second;
  float weight;
};

Tap TapFor(int i, int from, int to) {
  float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
  // Enlarging 2 pixels to 4 puts i = 0 at 0.5 * 2 / 4 - 0.5 = -0.25; the clamp moves it to 0, so
  // no index falls outside the input.
  at = std::clamp(at, 0.f, static_cast<float>(from - 1));
  int first = static_cast<int>(std::floor(at));
  return {first, std::min(first + 1, from - 1), at - static_cast<float>(first)};
}

}  // namespace

Bitmap ScaleBitmap(const Bitmap& from, int width, int height) {
  if (width == from.width && height == from.height) return from;
  Bitmap out(width, height);
  if (from.width == 0 || from.height == 0) return out;
  // Every row samples the same columns: worked out once, not per pixel.
  std::vector<Tap> columns(width);
  for (int x = 0; x < width; ++x) columns[x] = TapFor(x, from.width, width);
  for (int y = 0; y < height; ++y) {
    Tap ty = TapFor(y, from.height, height);
    for (int x = 0; x < width; ++x) {
      const Tap& tx = columns[x];
      const std::uint8_t* corner[4] = {from.Pixel(tx.first, ty.first), from.Pixel(tx.second, ty.first),
                                       from.Pixel(tx.first, ty.second), from.Pixel(tx.second, ty.second)};
      const float weight[4] = {(1 - tx.weight) * (1 - ty.weight), tx.weight * (1 - ty.weight),
                               (1 - tx.weight) * ty.weight, tx.weight * ty.weight};
      float rgb[3] = {0, 0, 0}, alpha = 0;
      for (int k = 0; k < 4; ++k) {
        float a = weight[k] * corner[k][3];
        alpha += a;
        for (int c = 0; c < 3; ++c) rgb[c] += a * corner[k][c];
      }
      std::uint8_t* p = out.Pixel(x, y);
      for (int c = 0; c < 3; ++c) p[c] = alpha > 0 ? static_cast<std::uint8_t>(RoundToInt(rgb[c] / alpha)) : 0;
      p[3] = static_cast<std::uint8_t>(RoundToInt(alpha));
    }
  }
  return out;
}

}  // namespace ll
