#pragma once
// The script commands that play the merge board: buy, select-pad and drag-cell.
#include "app/ScriptDriver.h"

namespace lastline {

/// Adds `buy I`, `select-pad I` and `drag-cell I cell J|pad K|trash|none` to the driver. Each goes
/// through the pointer path as a finger would; a target missing at the line's time is an error
/// line in the log, and the script goes on.
void AddBoardCommands(ScriptDriver& driver);

}  // namespace lastline
