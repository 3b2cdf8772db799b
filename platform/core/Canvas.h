#pragma once

namespace ll {

/// The design canvas every screen position is measured on: pixels, origin bottom left, y up.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

}  // namespace ll
