#pragma once

struct SDL_Renderer;

namespace ll {

/// How SDL draws for a renderer. On a GPU textures go up in the pictures' own byte order, and the
/// GPU scales and blends them at no cost to the game; in software every copied pixel costs.
enum class TargetKind { None, Software, Gpu };

/// None for no renderer, or one SDL cannot describe.
TargetKind KindOf(SDL_Renderer* target);

}  // namespace ll
