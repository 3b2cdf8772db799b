/*
 * Runs the plotting script as a child process and waits for it, turning a failed start or a bad
 * exit into a message.
 */
#include "app/sim/Plot.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <vector>

#include "app/ContentDir.h"

extern char** environ;

namespace lastline {

std::string DrawPlot(const std::filesystem::path& summaryCsv, const std::filesystem::path& png) {
  std::string python = LASTLINE_PYTHON, script = FindShippedFile("app/sim/plot.py").string();
  std::string csv = summaryCsv.string(), out = png.string();
  // The arguments point into the local strings, which must stay unchanged until the child is
  // started; the null ends the list.
  std::vector<char*> argv{python.data(), script.data(), csv.data(), out.data(), nullptr};
  pid_t pid = 0;
  if (int error = ::posix_spawn(&pid, python.c_str(), nullptr, nullptr, argv.data(), environ); error != 0)
    return fmt::format("cannot start {}: {} (tools/setup installs it)", python, std::strerror(error));
  int status = 0;
  // A signal can interrupt the wait, which is then repeated.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return fmt::format("{} failed (it needs python3-matplotlib, which tools/setup installs)", script);
  return "";
}

}  // namespace lastline
