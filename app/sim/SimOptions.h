#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lastline {

/// What `lastline sim` plays and where it writes. Stages and bots left empty mean all of them.
struct SimOptions {
  std::optional<int> firstStage, lastStage;  // --stages A-B; unset: every stage of the catalogue
  int seeds = 10;                            // seeds 1 … N
  std::vector<std::string> bots;             // --bots a,b; empty: every bot
  int jobs = 0;                              // 0: every core this process may use
  std::filesystem::path out = "sim-results";
  std::filesystem::path record;              // empty: keep no scripts
  double reaction = 0.6;                     // mean seconds from what a bot sees to its input
  double runLimit = 60;                      // wall-clock seconds before a run counts as hung
  double maxSeconds = 1800;                  // game seconds before a run counts as unfinished
};

}  // namespace lastline
