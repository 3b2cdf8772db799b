/*
 * Asks SDL for a renderer's flags and sorts it into software, GPU or none.
 */
#include "platform/render/TargetKind.h"

#include <SDL.h>

namespace ll {

TargetKind KindOf(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  if (!target || SDL_GetRendererInfo(target, &info) != 0) return TargetKind::None;
  return (info.flags & SDL_RENDERER_SOFTWARE) ? TargetKind::Software : TargetKind::Gpu;
}

}  // namespace ll
