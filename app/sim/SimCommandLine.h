#pragma once
#include <CLI/CLI.hpp>
#include <string>

#include "app/sim/SimOptions.h"

namespace lastline {

/// The words of `lastline sim` that need a look after parsing.
struct SimWords {
  std::string stages;  // "A-B" or "A"
  std::string bots;    // "a,b"
};

/// Adds the `sim` subcommand and its options to `app`; `dt` is the frame delta it shares with the
/// headless mode.
CLI::App* AddSimCommand(CLI::App& app, SimOptions& sim, SimWords& words, double& dt);

/// Turns the words into `sim`. Returns what is wrong, or "" when they are fine.
std::string ReadSimWords(const SimWords& words, SimOptions& sim);

}  // namespace lastline
