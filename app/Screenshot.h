#pragma once
#include <filesystem>

#include "platform/core/World.h"

namespace lastline {

/// Draws the world's current state offscreen (no display needed) and writes it as a PNG of the
/// 1080 × 1920 canvas; false, with the reason in the world's log, when it cannot.
bool SaveScreenshot(ll::World& world, const std::filesystem::path& png);

}  // namespace lastline
