#pragma once
#include <cstdint>
#include <vector>

namespace ll {

/// An RGBA picture in memory: four bytes per pixel (r, g, b, a, straight alpha), rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Bitmap() = default;
  /// A transparent picture of w × h pixels.
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  /// The four bytes of pixel (x, y), y counted from the top.
  std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

}  // namespace ll
