#include "platform/render/WindowInput.h"

#include <SDL.h>

#include "platform/core/Canvas.h"
#include "platform/ui/PointerInput.h"

namespace ll {

namespace {

// The renderer's logical size makes SDL report mouse positions in canvas pixels (y down) and
// finger positions as fractions of the canvas.
Vec2 MouseToCanvas(int x, int y) { return {static_cast<float>(x), static_cast<float>(kCanvasHeight - y)}; }
Vec2 FingerToCanvas(float x, float y) { return {x * kCanvasWidth, (1 - y) * kCanvasHeight}; }

}  // namespace

void WindowInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        input_.Down(0, MouseToCanvas(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) input_.Move(0, MouseToCanvas(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        input_.Up(0, MouseToCanvas(e.button.x, e.button.y));
      }
      break;
    case SDL_FINGERDOWN: input_.Down(FingerNumber(e.tfinger.fingerId), FingerToCanvas(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
        input_.Move(it->second, FingerToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        input_.Up(it->second, FingerToCanvas(e.tfinger.x, e.tfinger.y));
        fingers_.erase(it);
      }
      break;
    default: break;
  }
}

// The lowest number no finger down holds, so numbers stay small and are reused.
int WindowInput::FingerNumber(std::int64_t sdlFinger) {
  auto taken = [this](int number) {
    for (auto& [finger, n] : fingers_)
      if (n == number) return true;
    return false;
  };
  int number = 1;
  while (taken(number)) ++number;
  fingers_[sdlFinger] = number;
  return number;
}

}  // namespace ll
