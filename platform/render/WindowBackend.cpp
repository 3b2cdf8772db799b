#include "platform/render/WindowBackend.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Canvas.h"

namespace ll {

WindowBackend::WindowBackend(const char* title, int width, int height) {
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    problem_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // A machine without a usable GPU still gets a picture.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    problem_ = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return;
  }
}

WindowBackend::~WindowBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void WindowBackend::Present() { SDL_RenderPresent(renderer_); }

void WindowBackend::Resize(int width, int height) {
  if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void WindowBackend::PixelSize(int& width, int& height) const {
  width = height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void WindowBackend::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void WindowBackend::ShowCanvasIn(const NormalizedRect& area) {
  int width = 0, height = 0;
  PixelSize(width, height);
  const float scaleX = area.width * static_cast<float>(width) / kCanvasWidth;
  const float scaleY = area.height * static_cast<float>(height) / kCanvasHeight;
  if (scaleX <= 0 || scaleY <= 0) return;  // minimised: nothing shows anyway
  // Our own fit rather than SDL's logical size, so that the picture and the pointer go through
  // the one fit the game sees. With a scale set, SDL measures the viewport in scaled units.
  SDL_RenderSetScale(renderer_, scaleX, scaleY);
  const SDL_Rect canvas{static_cast<int>(std::lround(area.x * static_cast<float>(width) / scaleX)),
                        static_cast<int>(std::lround((1 - area.y - area.height) * static_cast<float>(height) / scaleY)),
                        kCanvasWidth, kCanvasHeight};
  SDL_RenderSetViewport(renderer_, &canvas);
}

}  // namespace ll
