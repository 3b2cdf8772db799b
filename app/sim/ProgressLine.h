#pragma once
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace lastline {

/// "120/2000 runs, 3.2 s, about 47 s to go": redrawn in place on a terminal, else a line now and
/// then.
class ProgressLine {
 public:
  /// Warning: `out` must outlive the line.
  ProgressLine(std::ostream& out, std::size_t total, bool terminal);
  /// One more run is done.
  void Step();
  /// The final line.
  void Finish();

  /// The text for `done` of `total` runs after `elapsed` seconds.
  static std::string Text(std::size_t done, std::size_t total, double elapsed);

 private:
  double Elapsed() const;

  std::ostream& out_;
  std::size_t total_, done_ = 0;
  bool terminal_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double shownAt_ = -1;
};

}  // namespace lastline
