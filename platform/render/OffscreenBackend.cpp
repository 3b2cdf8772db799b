/*
 * Makes an SDL surface and a software renderer that draws into it, so that the pixels stay in
 * memory for SavePng. A failed setup leaves the renderer null and the reason in problem_.
 */
#include "platform/render/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Canvas.h"

namespace ll {

OffscreenBackend::OffscreenBackend() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGB888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) problem_ = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
}

OffscreenBackend::~OffscreenBackend() {
  // The renderer goes first because it draws on the surface; SDL_FreeSurface accepts null.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

bool OffscreenBackend::SavePng(const std::filesystem::path& file) {
  if (!renderer_) return false;
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    problem_ = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace ll
