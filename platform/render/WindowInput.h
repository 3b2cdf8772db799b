#pragma once
#include <cstdint>
#include <map>

union SDL_Event;

namespace ll {

class PointerInput;

/// Turns a window's mouse and touch events into pointer events on the canvas: the mouse (left
/// button) is finger 0, touches are fingers 1, 2, ... numbered from the lowest free one.
/// Warning: positions assume the window renderer's logical size is the canvas.
class WindowInput {
 public:
  explicit WindowInput(PointerInput& input) : input_(input) {}

  /// Queues what `event` means for the pointer path; other events are ignored.
  void Handle(const SDL_Event& event);

 private:
  int FingerNumber(std::int64_t sdlFinger);

  PointerInput& input_;
  bool mouseDown_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL's finger id -> our finger number
};

}  // namespace ll
