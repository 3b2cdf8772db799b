#pragma once
#include <optional>
#include <utility>

#include "platform/core/Canvas.h"
#include "platform/core/FrameSystem.h"

namespace ll {

class World;

/// Facts about the screen the game draws on, and the window size it asks for.
class Screen : public Subsystem {
 public:
  struct Resolution {
    int width;
    int height;
  };

  explicit Screen(World&) {}
  /// Width of the design canvas in pixels (the window back end scales it to the window).
  int Width() const { return kCanvasWidth; }
  /// Height of the design canvas in pixels.
  int Height() const { return kCanvasHeight; }
  /// Asks for a window of that many pixels; the window front end applies it, headless runs ignore it.
  void SetResolution(int width, int height) { requested_ = Resolution{width, height}; }
  /// The last request not yet applied, cleared by reading it.
  std::optional<Resolution> TakeResolutionRequest() { return std::exchange(requested_, std::nullopt); }

 private:
  std::optional<Resolution> requested_;
};

}  // namespace ll
