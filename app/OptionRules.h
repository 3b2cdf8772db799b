#pragma once
// One range per numeric option, shared by the game's options and the simulator's, so that a value
// one accepts the other does too; an error names the range in numbers a person can read.
#include <CLI/CLI.hpp>

#include "Scripts/Data/StageEntityInfo.h"

namespace lastline {

/// A finite number from `least` to `most` (`what` names it in the error: "seconds").
CLI::Validator NumberIn(double least, double most, const char* what);

/// --seconds of a run: from 0 to a week and more of game time, never a run without end.
CLI::Validator RunSeconds();
/// --dt, the fixed frame delta, in the game and the simulator alike.
CLI::Validator FrameDelta();
/// --stage and the numbers of --stages.
CLI::Validator StageNumber();
/// sim --jobs: 0 (every core) up to a bound no machine reaches.
CLI::Validator JobCount();

}  // namespace lastline
