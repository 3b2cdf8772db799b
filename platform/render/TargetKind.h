#pragma once

struct SDL_Renderer;

namespace ll {

/// Whether SDL draws for this renderer on a GPU (not in software): textures then go up in the
/// pictures' own byte order, and the GPU scales and blends them at no cost to the game.
bool DrawsOnGpu(SDL_Renderer* target);

}  // namespace ll
