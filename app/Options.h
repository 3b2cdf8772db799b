#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/sim/SimOptions.h"

namespace lastline {

/// Everything the command line can set.
struct Options {
  enum class Mode { Window, Headless, Check, Schema, Sim } mode = Mode::Window;
  std::optional<double> seconds;  // unset: until the window closes (headless needs it)
  double dt = 1.0 / 60.0;
  std::uint64_t seed = 1;
  std::optional<int> stage;  // unset: the progress record's stage
  std::filesystem::path content;
  std::filesystem::path dataDir;
  bool trace = false;
  bool skipTutorial = false;  // the progress record's tutorial flag set before the first frame
  bool watch = false;         // reload the content when a file under it changes
  std::filesystem::path schemaOut = "schemas";  // where `lastline schema` writes
  std::filesystem::path script;      // empty: no script
  std::filesystem::path screenshot;  // headless only; empty: none
  int windowWidth = 540;
  int windowHeight = 960;
  SimOptions sim;
};

/// Parses argv. Returns the exit code to stop with (0 after --help, 2 on bad arguments), or
/// nothing when the program should run with `options`.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options);

/// Default data folder: $XDG_DATA_HOME/lastline, else ~/.local/share/lastline.
std::filesystem::path DefaultDataDir();

}  // namespace lastline
