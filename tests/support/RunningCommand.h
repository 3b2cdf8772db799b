#pragma once
// A command running beside the test, its output read line by line as it comes: for runs that the
// test changes something under while they go on.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace test {

class RunningCommand {
 public:
  /// Starts `command` with /bin/sh (prefix it with `exec` so that the kill reaches the program).
  explicit RunningCommand(const std::string& command);
  /// Kills the command when it is still running.
  ~RunningCommand();
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;

  /// The next line of its standard output, without the newline; nothing once the output has ended
  /// or when no whole line came within `timeout`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  /// Waits for the command to end; its exit code, -1 when it did not exit by itself.
  int Wait();

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string pending_;
  bool ended_ = false;
};

}  // namespace test
