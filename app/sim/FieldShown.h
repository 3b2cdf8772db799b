#pragma once
// What the screen shows on the field beside the bosses: the player's units lane by lane, as their
// looks tell, and the floating messages.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/EntitySpawner.h"
#include "app/bots/Bot.h"
#include "app/sim/BoardShown.h"
#include "platform/render/SpriteRenderer.h"

namespace lastline {

/// The player's units per lane, by unit and grade. A unit is known by its body's picture, the
/// first picture its record's template draws; its lane is the spawn point nearest across.
class UnitsShown {
 public:
  /// Warning: `world` must outlive the reader, and its content every view it gives.
  explicit UnitsShown(const ll::World& world) : world_(world) {}
  /// `onField`: the units standing now.
  void Read(const std::vector<const Unit*>& onField, const EntitySpawner& lanes, RecordNames& names,
            std::vector<bots::UnitsView>& units);

 private:
  const EntityData* RecordLookingLike(const ll::Sprite* body);

  const ll::World& world_;
  std::vector<std::pair<const ll::Sprite*, const EntityData*>> looks_;  // built at the first unit
  bool learned_ = false;
};

/// The messages floating on screen, oldest first; the damage numbers (a number alone) are left out.
void ReadToasts(std::vector<std::string>& toasts);

}  // namespace lastline
