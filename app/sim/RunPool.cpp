/*
 * Plays each run in a forked child, up to `jobs` at a time, and collects one result per index. The
 * child sends its result as JSON through a pipe that also carries its stderr; the parent gathers
 * this until the pipe closes, then reaps the child and decodes the output. A run that crashes,
 * cannot start or exceeds its limit still fills its slot, so results stay in index order however
 * the children finish. The parent does all this in one loop, which also makes the calls to `done`.
 */
#include "app/sim/RunPool.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fmt/format.h>
#include <iostream>
#include <string>
#include <string_view>

namespace lastline {

namespace {

using Clock = std::chrono::steady_clock;

// The child writes this byte before its result, so that the result stands apart from whatever the
// game printed to stderr on the same pipe.
constexpr char kResultMark = '\x1e';
// Keeps a child that floods stderr from flooding the parent: only the tail carries the result and
// the last words of a crash.
constexpr std::size_t kOutputKept = 64 * 1024;
// Decode takes a result only from a child that exited with 0, so a failed one needs another code.
constexpr int kChildFailed = 70;

// A child as the parent sees it: `fd` is the read end of its pipe, to be closed by whoever takes
// the child off the list.
struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::size_t index = 0;
  Clock::time_point deadline;
  std::string output;
};

// A write may take only part of the text, so the rest is offered again. Errors other than an
// interruption end the attempt silently.
void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

[[noreturn]] void BeChild(int fd, std::size_t index, const std::function<RunResult(std::size_t)>& play) {
  // A sweep stopped with Ctrl-C (or killed) takes its runs with it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDOUT_FILENO);
  ::dup2(fd, STDERR_FILENO);
  try {
    // The line is complete before any of it is written, so a run that throws sends no result mark.
    std::string line(1, kResultMark);
    line += ToJson(play(index)).dump();
    line += '\n';
    WriteAll(fd, line);
  } catch (const std::exception& e) {
    WriteAll(fd, fmt::format("uncaught exception: {}\n", e.what()));
    ::_exit(kChildFailed);
  }
  // No static destructors: the run's class-wide state dies with the process.
  ::_exit(0);
}

// Trailing line breaks are dropped first: "a\nb\n" gives "b".
std::string LastLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::size_t start = text.find_last_of('\n');
  return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

RunResult Crashed(const std::string& how, std::string_view output) {
  RunResult result;
  result.status = RunStatus::Crashed;
  std::string said = LastLine(output);
  result.detail = said.empty() ? how : how + ": " + said;
  return result;
}

RunResult Decode(int waitStatus, const std::string& output) {
  if (WIFSIGNALED(waitStatus)) {
    int sig = WTERMSIG(waitStatus);
    return Crashed(fmt::format("signal {} ({})", sig, ::strsignal(sig)), output);
  }
  // Searched from the end, as the game may have printed the same byte earlier. JSON escapes
  // control characters, so the mark cannot occur within the result.
  std::size_t mark = output.rfind(kResultMark);
  if (WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0 && mark != std::string::npos) {
    auto json = nlohmann::json::parse(output.substr(mark + 1), nullptr, false);
    if (auto result = RunResultFromJson(json)) return *result;
    return Crashed("unreadable result", output.substr(mark + 1));
  }
  return Crashed(fmt::format("exit code {}", WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1),
                 mark == std::string::npos ? output : output.substr(0, mark));
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

class Pool {
 public:
  Pool(const PoolSettings& settings, const std::function<RunResult(std::size_t)>& play,
       const std::function<void(std::size_t, const RunResult&)>& done, std::vector<RunResult>& results)
      : settings_(settings), play_(play), done_(done), results_(results) {}

  void Run(std::size_t count) {
    std::size_t next = 0;
    // At least one job is allowed, or nothing would start and this loop would never end. A failed
    // start takes no place among the running, so the next index is tried at once.
    while (next < count || !running_.empty()) {
      while (next < count && static_cast<int>(running_.size()) < std::max(1, settings_.jobs)) Start(next++);
      WaitForOutput();
      KillOverdue();
    }
  }

 private:
  void Start(std::size_t index) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return Finish(index, Crashed(fmt::format("no pipe: {}", std::strerror(errno)), ""));
    // Whatever this process has buffered must not be written a second time by the child.
    std::cout.flush();
    // Both the C++ and the C streams have buffers that fork would copy.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      return Finish(index, Crashed(fmt::format("no process: {}", std::strerror(errno)), ""));
    }
    // Each side keeps one end. The parent must drop the write end before the next fork, because
    // the pipe reports its end only once every copy is closed.
    if (pid == 0) {
      ::close(fds[0]);
      BeChild(fds[1], index, play_);
    }
    ::close(fds[1]);
    auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings_.runLimit));
    running_.push_back({pid, fds[0], index, Clock::now() + limit, {}});
  }

  void WaitForOutput() {
    if (running_.empty()) return;  // every start failed
    std::vector<pollfd> polls;
    for (auto& child : running_) polls.push_back({child.fd, POLLIN, 0});
    auto soonest = std::min_element(running_.begin(), running_.end(),
                                    [](const Child& a, const Child& b) { return a.deadline < b.deadline; })->deadline;
    // Sleeps until the nearest deadline at the latest. The cast drops fractions, so 1 ms is added:
    // 2.7 ms left gives 3. A negative timeout would make poll wait forever, hence the floor of 0.
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now()).count() + 1;
    if (::poll(polls.data(), polls.size(), static_cast<int>(std::max<long long>(0, wait))) <= 0) return;
    // Backwards, so that finishing a child does not move the ones still to look at.
    for (std::size_t i = polls.size(); i-- > 0;)
      if (polls[i].revents != 0) Drain(i);
  }

  void Drain(std::size_t at) {
    Child& child = running_[at];
    char buffer[16384];
    ssize_t n = ::read(child.fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n > 0) {
      child.output.append(buffer, static_cast<std::size_t>(n));
      // Cuts back to the last 64 KiB only once more than 128 KiB have gathered, so that the tail
      // is not moved at every read.
      if (child.output.size() > 2 * kOutputKept) child.output.erase(0, child.output.size() - kOutputKept);
      return;
    }
    // End of its output: the child has exited or is about to.
    Child ended = std::move(child);
    // The child was moved out first, because erasing ends the slot that `child` refers to.
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(at));
    ::close(ended.fd);
    Finish(ended.index, Decode(WaitFor(ended.pid), ended.output));
  }

  void KillOverdue() {
    const auto now = Clock::now();
    // Backwards, so that erasing one leaves the indices still to visit valid.
    for (std::size_t i = running_.size(); i-- > 0;) {
      if (running_[i].deadline > now) continue;
      Child overdue = std::move(running_[i]);
      running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
      ::kill(overdue.pid, SIGKILL);
      // Reaps the killed child, which would otherwise stay a zombie.
      WaitFor(overdue.pid);
      ::close(overdue.fd);
      RunResult result;
      result.status = RunStatus::TimedOut;
      result.detail = fmt::format("killed after {} s of wall-clock time", settings_.runLimit);
      Finish(overdue.index, result);
    }
  }

  void Finish(std::size_t index, RunResult result) {
    results_[index] = std::move(result);
    if (done_) done_(index, results_[index]);
  }

  // These refer to the caller's arguments, so a pool must not outlive the call that made it.
  const PoolSettings& settings_;
  const std::function<RunResult(std::size_t)>& play_;
  const std::function<void(std::size_t, const RunResult&)>& done_;
  std::vector<RunResult>& results_;
  std::vector<Child> running_;
};

}  // namespace

std::vector<RunResult> RunIsolated(std::size_t count, const PoolSettings& settings,
                                   const std::function<RunResult(std::size_t)>& play,
                                   const std::function<void(std::size_t, const RunResult&)>& done) {
  std::vector<RunResult> results(count);
  Pool(settings, play, done, results).Run(count);
  return results;
}

// The affinity mask counts only the cores this process may run on. If it cannot be read, the
// online cores count instead, and a failing sysconf's -1 becomes 1.
int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
}

}  // namespace lastline
