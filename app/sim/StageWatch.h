#pragma once
// Watches one stage the way a player does: the log lines it starts and ends with, then the toast,
// the fight clock, the field and the purse that the screen shows once it is over.
#include <optional>
#include <string>

#include "app/sim/RunResult.h"
#include "platform/core/World.h"

namespace lastline {

class StageWatch {
 public:
  /// What to give the world's log, before its scene is made, so that no line is missed.
  /// Warning: the watch must outlive every world that writes to it.
  ll::LogSink Sink();
  /// The world to read the clock and the screen of; set before its first frame.
  void Watch(ll::World& world) { world_ = &world; }

  /// Whether the first stage has ended.
  bool Ended() const { return endedAt_.has_value(); }
  /// Fills what the screen shows about the stage into `result`: at its end, or wherever the run
  /// stopped.
  void Report(RunResult& result) const;

 private:
  void OnLine(ll::LogLevel level, std::string_view line);

  ll::World* world_ = nullptr;
  std::optional<double> startedAt_, endedAt_;  // unscaled seconds
  int errors_ = 0;
  std::string firstError_;
};

}  // namespace lastline
