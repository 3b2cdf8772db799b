#pragma once
// Watches one stage the way a player does: the log lines it starts and ends with, the board's
// cells while it runs, then the toast, the field, the clock and the purse once it is over.
#include <optional>
#include <string>

#include "app/bots/Bot.h"
#include "app/sim/RunResult.h"
#include "platform/core/World.h"

namespace lastline {

class StageWatch {
 public:
  /// What to give the world's log, before its scene is made, so that no line is missed.
  /// Warning: the watch must outlive every world that writes to it.
  ll::LogSink Sink();
  /// The world whose clock times the log lines; set before its first frame.
  void Watch(ll::World& world) { world_ = &world; }
  /// One frame's screen: a cell of a unit the bar does not sell was made by a merge.
  void See(const bots::Screen& screen);

  /// Whether the first stage has ended.
  bool Ended() const { return endedAt_.has_value(); }
  /// Fills what the screen shows about the stage into `result`: at its end, or wherever the run
  /// stopped, with `last` the screen then.
  void Report(RunResult& result, const bots::Screen& last) const;

 private:
  void OnLine(ll::LogLevel level, std::string_view line);

  ll::World* world_ = nullptr;
  std::optional<double> startedAt_, endedAt_;  // unscaled seconds
  std::optional<int> topGrade_;                // of the cells merges made
  int errors_ = 0;
  std::string firstError_;
};

}  // namespace lastline
