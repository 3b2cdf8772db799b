#pragma once
#include <functional>
#include <optional>

#include "platform/core/World.h"

namespace lastline {

/// Plays `world` in a window of windowWidth × windowHeight pixels (the canvas letter-boxed inside),
/// one paced frame after another, until the window closes or after `seconds` of unscaled time.
/// Returns the exit code: 0, or 1 (with a line on stderr) when no display or renderer is available.
/// `beforeFrame` runs before every frame (the script driver feeds its input there).
int RunWindow(ll::World& world, std::optional<double> seconds, int windowWidth, int windowHeight,
              const std::function<void()>& beforeFrame = {});

}  // namespace lastline
