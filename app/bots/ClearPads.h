#pragma once
// Keeping out of the boss's way, as the dodging bots do it.
#include <optional>
#include <string>

#include "app/bots/Bot.h"

namespace lastline::bots {

/// The pad with the fewest cells among those with room whose lane is not marked; -1 when every
/// pad with room is marked.
int EmptiestClearPad(const Screen& screen);
/// A cell on a marked pad dragged to the emptiest clear pad, else the clear pad selected when the
/// selected one is marked, so that the units the pads send do not walk into the strike; nothing
/// when there is nothing to move or nowhere clear to go.
std::optional<std::string> OffMarkedLanes(const Screen& screen);

}  // namespace lastline::bots
