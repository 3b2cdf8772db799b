/*
 * Fits the canvas into a screen of any shape and maps screen points back through that fit.
 */
#include "platform/render/Screen.h"

namespace ll {

NormalizedRect LetterBox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  constexpr float kDesignAspect = static_cast<float>(kCanvasWidth) / static_cast<float>(kCanvasHeight);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // A 1920 by 1080 screen has aspect 1.778 against 0.5625, so the column is 0.316 wide and starts
  // at 0.342.
  if (aspect > kDesignAspect) return {(1 - kDesignAspect / aspect) / 2, 0, kDesignAspect / aspect, 1};
  return {0, (1 - aspect / kDesignAspect) / 2, 1, aspect / kDesignAspect};
}

Vec2 Screen::ToCanvas(float fractionX, float fractionYDown) const {
  const NormalizedRect area = CanvasArea();
  return {(fractionX - area.x) / area.width * kCanvasWidth, (1 - fractionYDown - area.y) / area.height * kCanvasHeight};
}

}  // namespace ll
