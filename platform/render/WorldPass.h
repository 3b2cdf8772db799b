#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace ll {

class Camera;
class Painter;
class ParticleSystem;
class SpriteRenderer;

/// What one camera sees: its background over its viewport, the sprites in `order` (pairs of
/// sorting order and index into `sprites`, already sorted), then the live particles.
void DrawCameraView(Painter& painter, const Camera& camera, const std::vector<SpriteRenderer*>& sprites,
                    const std::vector<std::pair<int, std::size_t>>& order, const std::vector<ParticleSystem*>& particles);

}  // namespace ll
