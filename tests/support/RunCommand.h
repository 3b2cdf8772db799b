#pragma once
// Runs a shell command as a user would type it, for tests of the executable.
#include <string>

namespace test {

struct CommandRun {
  int exitCode;        // -1 when it did not exit by itself
  std::string output;  // what it wrote to stdout (and to stderr, when the command sends it there)
};

CommandRun RunCommand(const std::string& command);

}  // namespace test
