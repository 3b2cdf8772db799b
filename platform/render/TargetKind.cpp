#include "platform/render/TargetKind.h"

#include <SDL.h>

namespace ll {

bool DrawsOnGpu(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  return target && SDL_GetRendererInfo(target, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace ll
