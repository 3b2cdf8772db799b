#pragma once

namespace ll {

/// A rectangle in fractions of a whole (the screen, the canvas): x, y from the bottom left, then
/// width and height.
struct NormalizedRect {
  float x = 0, y = 0, width = 1, height = 1;
};

}  // namespace ll
