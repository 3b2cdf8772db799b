#pragma once
#include <filesystem>

#include "app/sim/RunResult.h"
#include "platform/content/ContentDb.h"

namespace lastline {

/// How every run of a sweep is played.
struct PlaySettings {
  double dt = 1.0 / 60.0;
  double reaction = 0.6;    // mean seconds from what the bot sees to its input
  double maxSeconds = 1800; // game seconds after which a stage without an end stops
  std::filesystem::path recordFile;  // empty: keep no script; else the script, and its trace beside it (.trace)
};

/// Plays the run's stage from the start of the game scene, headless, with its bot and seed (the
/// game's and the bot's own), looking as often as the bot does, until the stage ends. A kept script starts with the command that watches it in the window and ends
/// with the one that replays it headless frame for frame, both on the same content. The game keeps class-wide state, so every run needs a process of its own.
RunResult PlayRun(const std::shared_ptr<const ll::ContentDb>& content, const PlannedRun& planned, const PlaySettings& settings);

}  // namespace lastline
