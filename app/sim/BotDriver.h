#pragma once
#include <ostream>

#include "app/ScriptDriver.h"
#include "app/bots/Bot.h"
#include "app/bots/BotRandom.h"
#include "platform/core/World.h"

namespace lastline {

/// Shows a bot the screen whenever it is free and turns its answer into a finger's input: aimed
/// when the bot looks, at the points the screen shows then (the centre of the cell it saw, a free
/// point of the pad, the button), and played through the script driver as pointer events a
/// reaction later, so that a cell that moved or left meanwhile is missed as a finger would miss
/// it. Each reaction is drawn around the mean `reaction` from the run's `seed`, for a person is no
/// metronome, and ends on a whole frame. A bot is busy until its gesture has run.
class BotDriver {
 public:
  /// `record`, when given, receives each answer as a comment and its pointer events as --script
  /// lines. Warning: everything passed in must outlive the driver.
  BotDriver(bots::Bot& bot, ll::World& world, ScriptDriver& script, double reaction, std::uint64_t seed, double dt,
            std::ostream* record);
  /// Call before each frame with the screen as it stands, before the script driver feeds it.
  void BeforeFrame(const bots::Screen& screen);
  /// How many inputs the bot has given.
  int Inputs() const { return inputs_; }

 private:
  bots::Bot& bot_;
  ll::World& world_;
  ScriptDriver& script_;
  double reaction_, dt_;
  bots::BotRandom hand_;  // apart from the bot's own choices, which a change of reaction leaves alone
  std::ostream* record_;
  double freeAt_ = 0;
  int inputs_ = 0;
};

}  // namespace lastline
