#pragma once

struct SDL_Renderer;

namespace ll {

/// Where frames are drawn: an SDL renderer whose logical size is the design canvas.
/// The window and the offscreen software back ends implement it; a browser one may follow.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// The renderer to draw on; its logical size is kCanvasWidth × kCanvasHeight.
  virtual SDL_Renderer* Target() = 0;
  /// Shows the finished frame.
  virtual void Present() = 0;
};

}  // namespace ll
