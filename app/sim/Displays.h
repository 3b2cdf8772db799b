#pragma once
// What the game's displays show, read off the screen: the numbers on its labels, the field's lines.
#include <optional>

#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Managers/IngameTimer.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace lastline {

/// The whole number a label shows, or nothing when it shows anything else.
std::optional<int> NumberShown(const ll::Text& label);
/// The purse's label.
std::optional<int> MoneyShown(const IngameCost& purse);
/// The fight clock's remaining seconds.
std::optional<int> ClockShown(const IngameTimer& clock);

/// The lines of the player's field and how many of them still stand: a collapsed line stays in its
/// "Collapse" animation until the field is rebuilt.
struct LinesShown {
  int lines = 0;
  int standing = 0;
};
LinesShown FieldLinesShown(const PlayerField& field);

/// The scene's one component of type C, found once and kept while it lives; nullptr when there is
/// none.
template <class C>
C* Kept(ll::World& world, ll::Ref<C>& kept) {
  if (!kept) kept = world.FindFirst<C>();
  return kept.TryGet();
}

}  // namespace lastline
