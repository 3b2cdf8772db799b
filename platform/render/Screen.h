#pragma once
#include <optional>
#include <utility>

#include "platform/core/Canvas.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/render/NormalizedRect.h"

namespace ll {

class World;

/// The part of a screen of that many pixels that shows the canvas whole at its own shape: a
/// centred column on wider screens, a centred band on taller ones, all of it at exactly 9:16.
/// A screen with no size gets all of it.
NormalizedRect LetterBox(int width, int height);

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
  /// The screen's own size in pixels: the window's drawable area, the canvas when headless.
  Resolution PixelSize() const { return pixelSize_; }
  /// The front end reports the screen's size, at start and after every resize.
  void SetPixelSize(Resolution size) { pixelSize_ = size; }
  /// Where the canvas shows on the screen, in fractions of it: its letter-box fit.
  NormalizedRect CanvasArea() const { return LetterBox(pixelSize_.width, pixelSize_.height); }
  /// The canvas point (pixels, y up) under a point of the screen given in fractions of it with y
  /// down, as windows report them; outside the canvas where the point is on a bar.
  Vec2 ToCanvas(float fractionX, float fractionYDown) const;

  /// Asks for a drawing resolution. Windowed, it is a window of that many pixels, which the window
  /// front end applies (headless runs ignore it). Full screen, the game takes whatever shape the
  /// screen has and the canvas is scaled onto it: a desktop window keeps the size its player gave it.
  void SetResolution(int width, int height, bool fullScreen = false) {
    if (fullScreen) fullScreenResolution_ = Resolution{width, height};
    else requested_ = Resolution{width, height};
  }
  /// The last windowed request not yet applied, cleared by reading it.
  std::optional<Resolution> TakeResolutionRequest() { return std::exchange(requested_, std::nullopt); }
  /// The last full-screen resolution asked for, if any.
  std::optional<Resolution> FullScreenResolution() const { return fullScreenResolution_; }

 private:
  Resolution pixelSize_{kCanvasWidth, kCanvasHeight};
  std::optional<Resolution> requested_;
  std::optional<Resolution> fullScreenResolution_;
};

}  // namespace ll
