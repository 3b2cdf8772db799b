#pragma once
// Where the board's commands put the finger: `buy`, `select-pad` and `drag-cell` as the pointer
// events a finger makes, aimed at what the screen shows at the moment they are worked out.
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace lastline {

/// One pointer event of finger 0, `frame` frames after the gesture's first.
struct PointerStep {
  enum class Kind { Down, Move, Up };
  int frame = 0;
  Kind kind = Kind::Down;
  ll::Vec2 at;
};

/// The steps of a board command (`buy I`, `select-pad I`, `drag-cell I cell J|pad K|trash|none`,
/// its name first in `words`) at the targets as they stand now: a press and release in one frame
/// on a button or a free point of a pad; for a drag the press on the cell's body, a move in each
/// of the next two frames and the release in the third. Empty, with the reason in `why`, when a
/// target does not exist now.
std::vector<PointerStep> BoardGesture(ll::World& world, const ScriptArgs& words, std::string& why);

/// The index a command's word spells (a whole number from 0), or -1 when it spells none.
int IndexOf(const std::string& word);

/// The step as a script line's command: `pointer down|move|up X Y`.
std::string PointerCommand(const PointerStep& step);

}  // namespace lastline
