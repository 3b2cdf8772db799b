#pragma once
// What the game's displays show, read off the screen: the numbers on labels.
#include <optional>

#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace lastline {

/// The whole number a label shows, or nothing when it shows anything else.
std::optional<int> NumberShown(const ll::Text& label);
/// The purse's label.
std::optional<int> MoneyShown(ll::World& world);
/// The fight clock's remaining seconds.
std::optional<int> ClockShown(ll::World& world);

}  // namespace lastline
