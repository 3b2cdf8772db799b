/*
 * Translates SDL mouse and touch events into Down, Move and Up calls with canvas positions. Both
 * kinds reach Screen::ToCanvas as fractions of the window: MouseToCanvas divides by the window
 * size, while touches arrive as fractions already. A Move or Up is passed on only after its Down,
 * which mouseDown_ and fingers_ remember.
 */
#include "platform/render/WindowInput.h"

#include <SDL.h>

#include "platform/render/Screen.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/PointerInput.h"

namespace ll {

// SDL reports the mouse in window units, y down.
Vec2 WindowInput::MouseToCanvas(int x, int y) const {
  int width = 0, height = 0;
  window_.Size(width, height);
  // Guards the division below when the window has no area.
  if (width <= 0 || height <= 0) return {};
  return screen_.ToCanvas(static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height));
}

void WindowInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches; without this test one touch would press twice,
      // as finger 0 and as its own number.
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
    case SDL_FINGERDOWN: input_.Down(FingerNumber(e.tfinger.fingerId), screen_.ToCanvas(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
        input_.Move(it->second, screen_.ToCanvas(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        input_.Up(it->second, screen_.ToCanvas(e.tfinger.x, e.tfinger.y));
        // Erasing frees the number, after Up has used it.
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
  // Starts at 1 because the mouse is 0. With 1 and 2 down, lifting 1 gives the next finger 1
  // again.
  int number = 1;
  while (taken(number)) ++number;
  fingers_[sdlFinger] = number;
  return number;
}

}  // namespace ll
