#pragma once
// The lastline executable run as a user runs it, for tests (needs LASTLINE_BINARY).
#include <string>

#include "tests/support/RunCommand.h"

namespace test {

using RunResult = CommandRun;

/// Runs `lastline ARGUMENTS` (after `prefix`, such as environment settings), stderr with stdout.
inline RunResult Lastline(const std::string& arguments, const std::string& prefix = "") {
  return RunCommand(prefix + std::string(LASTLINE_BINARY) + " " + arguments + " 2>&1");
}

}  // namespace test
