#pragma once
#include "platform/render/NormalizedRect.h"

struct SDL_Renderer;

namespace ll {

/// Where frames are drawn: an SDL renderer on which the design canvas is drawn in canvas pixels.
/// The window and the offscreen software back ends implement it; a browser one may follow.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// The renderer to draw on, in canvas pixels (kCanvasWidth × kCanvasHeight).
  virtual SDL_Renderer* Target() = 0;
  /// Shows the canvas in that part of the target (fractions, origin bottom left) from the next
  /// drawing on; the rest stays black. A target that is the canvas itself ignores it.
  virtual void ShowCanvasIn(const NormalizedRect& /*area*/) {}
  /// Whether the target is the canvas and nothing around it: no letter-box bars to clear.
  virtual bool IsCanvasOnly() const { return false; }
  /// Shows the finished frame.
  virtual void Present() = 0;
};

}  // namespace ll
