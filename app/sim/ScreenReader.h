#pragma once
#include "Scripts/Managers/IngameCost.h"
#include "app/bots/Bot.h"
#include "platform/core/World.h"

namespace lastline {

/// Fills a bot's Screen from what the game's displays show.
class ScreenReader {
 public:
  /// Warning: `world` must outlive the reader.
  explicit ScreenReader(ll::World& world) : world_(world) {}
  /// The screen as it stands. Warning: good until the next Read; its record names live as long
  /// as the content.
  const bots::Screen& Read();

 private:
  ll::World& world_;
  ll::Ref<IngameCost> purse_;
  bots::Screen screen_;  // kept, so that a steady board is read without allocating
};

}  // namespace lastline
