#pragma once
#include <memory>

#include "Scripts/Struct/RunnerData.h"

/// Owns a progress record of its own, separate from the game's.
class StatUpgrade {
 public:
  std::unique_ptr<RunnerData> runnerData = std::make_unique<RunnerData>();

  void Init() { runnerData = std::make_unique<RunnerData>(); }
  void SetSelectStage(int stage) { runnerData->SelectStage = stage; }
};
