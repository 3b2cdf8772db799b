/*
 * Draws into a canvas-sized surface in memory with SDL's software renderer and writes that surface
 * out as a PNG. A failure leaves its reason in problem_.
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

// The renderer draws into the surface, so it goes first; SDL_FreeSurface accepts null.
OffscreenBackend::~OffscreenBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

bool OffscreenBackend::SavePng(const std::filesystem::path& file) {
  if (!renderer_) return false;
  SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
  // The close is where buffered bytes meet a full disk: its failure is the write's failure.
  const bool written = out && IMG_SavePNG_RW(surface_, out, 0) == 0;
  // Closes even after a failed write, so the file handle is not leaked.
  const bool closed = out && SDL_RWclose(out) == 0;
  if (!written || !closed) {
    problem_ = "cannot write " + file.string() + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace ll
