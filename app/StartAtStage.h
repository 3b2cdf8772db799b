#pragma once
#include "platform/core/World.h"

namespace lastline {

/// Makes the game's first stage `stage`: the progress record says so before the first frame, as
/// after that many wins (and so does the runner's test stage when the scene plays in test mode).
/// Returns false when the scene has no stage runner.
bool StartAtStage(ll::World& world, int stage);

}  // namespace lastline
