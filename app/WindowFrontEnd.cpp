/*
 * Drives the world through a window frame by frame, handing the caller a turn before each one.
 */
#include "app/WindowFrontEnd.h"

#include <iostream>

#include "platform/render/WindowFrame.h"

namespace lastline {

int RunWindow(ll::World& world, std::optional<double> seconds, int windowWidth, int windowHeight,
              const std::function<void()>& beforeFrame) {
  ll::WindowFrame frame(world, "Last Line", windowWidth, windowHeight);
  if (!frame.Problem().empty()) {
    std::cerr << "lastline: " << frame.Problem() << '\n';
    return 1;
  }
  // The time limit is tested before a frame, so `seconds` of 0 plays none; without a limit only
  // RunOneFrame ends the loop.
  while (!(seconds && world.Time().unscaledTime >= *seconds)) {
    if (beforeFrame) beforeFrame();
    if (!frame.RunOneFrame()) break;
    frame.WaitForNextFrame();
  }
  return 0;
}

}  // namespace lastline
