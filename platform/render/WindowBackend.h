#pragma once
#include <string>

#include "platform/render/RenderBackend.h"

struct SDL_Window;

namespace ll {

/// An SDL window showing the design canvas scaled into the part of it the screen's fit gives,
/// presented with vsync.
/// Warning: needs SDL's video subsystem initialised for as long as it lives.
class WindowBackend : public RenderBackend {
 public:
  WindowBackend(const char* title, int width, int height);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  /// Empty when the window is open; else why it is not.
  const std::string& Problem() const { return problem_; }
  SDL_Renderer* Target() override { return renderer_; }
  void ShowCanvasIn(const NormalizedRect& area) override;
  void Present() override;
  SDL_Window* Window() const { return window_; }
  /// Resizes the window (the canvas stays letter-boxed inside it).
  void Resize(int width, int height);
  /// The size of the window's drawing area in pixels (more than its size on high-density screens).
  void PixelSize(int& width, int& height) const;
  /// The window's size in the units its mouse events use.
  void Size(int& width, int& height) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string problem_;
};

}  // namespace ll
