#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Rect.h"

namespace ll {

class Camera;
class Painter;
class ParticleSystem;
class SpriteRenderer;

/// Where `drawn` lands on the canvas through `camera` (before its turn), or nothing when it has
/// no sprite.
std::optional<Rect> DrawnRect(const Camera& camera, const SpriteRenderer& drawn);

/// What one camera sees: its background over its viewport, the sprites in `order` (pairs of
/// sorting order and index into `sprites`, already sorted), then the live particles.
void DrawCameraView(Painter& painter, const Camera& camera, const std::vector<SpriteRenderer*>& sprites,
                    const std::vector<std::pair<int, std::size_t>>& order, const std::vector<ParticleSystem*>& particles);

}  // namespace ll
