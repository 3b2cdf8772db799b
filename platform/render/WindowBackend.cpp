#include "platform/render/WindowBackend.h"

#include <SDL.h>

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
  SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
}

WindowBackend::~WindowBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void WindowBackend::Present() { SDL_RenderPresent(renderer_); }

void WindowBackend::Resize(int width, int height) {
  if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

}  // namespace ll
