/*
 * Counts finished runs and prints the progress with an estimate, at most once per interval until
 * the final line.
 */
#include "app/sim/ProgressLine.h"

#include <fmt/format.h>

namespace lastline {

namespace {

// Often enough to see it move, rarely enough not to cost the sweep anything.
constexpr double kTerminalInterval = 0.1;
constexpr double kLogInterval = 5;

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, std::size_t total, bool terminal)
    : out_(out), total_(total), terminal_(terminal) {}

std::string ProgressLine::Text(std::size_t done, std::size_t total, double elapsed) {
  std::string text = fmt::format("sim: {}/{} runs, {:.1f} s", done, total, elapsed);
  // Average time per run so far, times the runs left: 30 of 120 done after 10 s leaves about 30 s.
  // With none done there is no average.
  if (done > 0 && done < total)
    text += fmt::format(", about {:.0f} s to go", elapsed / static_cast<double>(done) * static_cast<double>(total - done));
  return text;
}

double ProgressLine::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressLine::Step() {
  ++done_;
  const double now = Elapsed();
  // Starting from -1, a terminal shows the first step at once, while a log stays quiet until 4 s
  // have passed.
  if (now - shownAt_ < (terminal_ ? kTerminalInterval : kLogInterval)) return;
  shownAt_ = now;
  out_ << (terminal_ ? "\r\x1b[K" : "") << Text(done_, total_, now) << (terminal_ ? "" : "\n") << std::flush;
}

void ProgressLine::Finish() {
  out_ << (terminal_ ? "\r\x1b[K" : "") << Text(done_, total_, Elapsed()) << '\n' << std::flush;
}

}  // namespace lastline
