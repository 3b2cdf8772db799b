#pragma once
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Managers/StageRunner.h"
#include "app/bots/Bot.h"
#include "app/sim/BoardShown.h"
#include "app/sim/BossesShown.h"
#include "app/sim/FieldShown.h"
#include "platform/core/World.h"

namespace lastline {

/// Fills a bot's Screen from what the game shows: the purse and the clock, the purchase bar, the
/// pads and cells, the marks and the lanes they cover, the field's lines, the bosses with their
/// health bar, phase banner and skill bar, the units on the field and the floating messages. It
/// finds them where the stage runner wires them up.
class ScreenReader {
 public:
  /// Warning: `world` must outlive the reader.
  explicit ScreenReader(ll::World& world) : world_(world), names_(world), units_(world) {}
  /// The screen as it stands. Warning: good until the next Read; its record names live as long
  /// as the content.
  const bots::Screen& Read();

 private:
  void ReadField(const StageRunner& runner);
  void ReadBosses(const StageRunner* runner, const ll::Camera* camera);
  void FindCombatants();

  ll::World& world_;
  ll::Ref<StageRunner> runner_;
  ll::Ref<PlayerField> field_;
  ll::Ref<ll::Camera> camera_;
  RecordNames names_;
  BossesShown bosses_;
  UnitsShown units_;
  std::vector<const Boss*> bossesOnField_;
  std::vector<const Unit*> unitsOnField_;
  bots::Screen screen_;  // kept, so that a steady board is read without allocating
};

}  // namespace lastline
