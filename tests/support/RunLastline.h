#pragma once
// The lastline executable run as a user runs it, for tests (needs LASTLINE_BINARY).
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace test {

struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr together
};

/// Runs `lastline ARGUMENTS` (after `prefix`, such as environment settings) and waits for it.
inline RunResult Lastline(const std::string& arguments, const std::string& prefix = "") {
  std::string command = prefix + std::string(LASTLINE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace test
