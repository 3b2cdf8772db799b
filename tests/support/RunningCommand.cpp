/*
 * Runs a shell command as a child process whose standard output comes back through a pipe. The
 * constructor forks and keeps the read end, ReadLine cuts lines out of a buffer that lasts between
 * calls, and Wait reaps the child and forgets its pid, so the destructor kills only a child nobody
 * has waited for.
 */
#include "tests/support/RunningCommand.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace test {

RunningCommand::RunningCommand(const std::string& command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held a write end, read would never report the end of the output.
  close(pipeEnds[1]);
  out_ = pipeEnds[0];
}

RunningCommand::~RunningCommand() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    Wait();
  }
  if (out_ >= 0) close(out_);
}

std::optional<std::string> RunningCommand::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto end = pending_.find('\n'); end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    if (ended_ || out_ < 0) return std::nullopt;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{out_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0) {
      if (left.count() <= 0) return std::nullopt;
      continue;
    }
    char buffer[65536];
    ssize_t n = read(out_, buffer, sizeof buffer);
    // Text after the last newline stays in pending_ and is not returned as a line.
    if (n <= 0) ended_ = true;
    else pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

int RunningCommand::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
