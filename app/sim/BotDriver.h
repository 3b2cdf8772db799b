#pragma once
#include <ostream>

#include "app/ScriptDriver.h"
#include "app/bots/Bot.h"
#include "app/bots/BotRandom.h"

namespace lastline {

/// Shows a bot the screen whenever it is free and turns its answer into input through the script
/// driver a reaction later, as a player's hand follows the eye: each reaction drawn around the
/// mean `reaction` from the run's `seed`, for a person is no metronome. A bot is busy until its
/// input has run, drags until their release.
class BotDriver {
 public:
  /// `record`, when given, receives every input as a --script line. Warning: everything passed in
  /// must outlive the driver.
  BotDriver(bots::Bot& bot, ScriptDriver& script, double reaction, std::uint64_t seed, double dt, std::ostream* record);
  /// Call before each frame with the screen as it stands, before the script driver feeds it.
  void BeforeFrame(const bots::Screen& screen);
  /// How many inputs the bot has given.
  int Inputs() const { return inputs_; }

 private:
  bots::Bot& bot_;
  ScriptDriver& script_;
  double reaction_, dt_;
  bots::BotRandom hand_;  // apart from the bot's own choices, which a change of reaction leaves alone
  std::ostream* record_;
  double freeAt_ = 0;
  int inputs_ = 0;
};

}  // namespace lastline
