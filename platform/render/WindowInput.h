#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Math.h"

union SDL_Event;

namespace ll {

class PointerInput;
class Screen;
class WindowBackend;

/// Turns a window's mouse and touch events into pointer events on the canvas: the mouse (left
/// button) is finger 0, touches are fingers 1, 2, ... numbered from the lowest free one.
/// Positions go through the screen's fit, the one the canvas is drawn with.
/// Warning: the screen and the window must outlive the input.
class WindowInput {
 public:
  WindowInput(PointerInput& input, const Screen& screen, const WindowBackend& window)
      : input_(input), screen_(screen), window_(window) {}

  /// Queues what `event` means for the pointer path; other events are ignored.
  void Handle(const SDL_Event& event);

 private:
  int FingerNumber(std::int64_t sdlFinger);
  Vec2 MouseToCanvas(int x, int y) const;

  PointerInput& input_;
  const Screen& screen_;
  const WindowBackend& window_;
  bool mouseDown_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL's finger id -> our finger number
};

}  // namespace ll
