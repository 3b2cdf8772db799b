/*
 * Turns the command line into Options. Defaults go in first, CLI11 then writes the parsed words
 * into the bound variables, and what follows copies the paths back, settles the mode and applies
 * the rules that depend on more than one option. An empty result means the program goes on;
 * otherwise it is 0 after help was asked for and 2 after a usage error, with the message and help
 * on stderr.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/ContentDir.h"
#include "app/OptionRules.h"
#include "app/sim/SimCommandLine.h"

namespace lastline {

// A variable that is set but empty counts as unset. With only HOME=/home/u the folder is
// /home/u/.local/share/lastline; with neither variable it lies in the working directory.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lastline";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/lastline";
  return std::filesystem::current_path() / ".lastline";
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options) {
  CLI::App app{"Last Line: merge units, hold the line, beat the boss.", "lastline"};
  options.content = DefaultContentDir();
  options.dataDir = DefaultDataDir();
  // CLI11 fills these strings, not the paths. They start from the defaults, so copying them back
  // after the parse keeps the default of an option that was not given.
  std::string content = options.content.string(), dataDir = options.dataDir.string();

  // Binds one shared variable on the main command and on subcommands, so `--content` may stand
  // before or after `check` or `sim`.
  auto common = [&](CLI::App& on) {
    on.add_option("--content", content, "content folder")->capture_default_str();
  };
  bool headless = false;
  app.add_flag("--headless", headless, "run with no window, at a fixed delta, silent");
  app.add_option("--seconds", options.seconds, "stop after this many seconds of unscaled time")->check(RunSeconds());
  app.add_option("--dt", options.dt, "fixed frame delta in seconds (headless)")
      ->check(FrameDelta())
      ->capture_default_str();
  app.add_option("--seed", options.seed, "seed of the random numbers")->capture_default_str();
  app.add_option("--stage", options.stage, "start at this stage: the progress record says so before the first frame")->check(StageNumber());
  app.add_option("--data-dir", dataDir, "folder of the key-value store and the analytics outbox")->capture_default_str();
  app.add_flag("--trace", options.trace, "print one JSON line per observable event to stdout");
  app.add_flag("--skip-tutorial", options.skipTutorial, "start as if the tutorial had been shown already");
  app.add_flag("--watch", options.watch,
               "reload the content when a file under it changes and restart the stage on it (window and headless)");
  std::string script, screenshot, window;
  app.add_option("--script", script, "feed input from this file: lines `AT_SECONDS COMMAND`")->check(CLI::ExistingFile);
  app.add_option("--screenshot", screenshot, "with --headless: write the last frame to this PNG");
  // The default here is only help text: `window` stays empty when the option is absent, and the
  // size already in `options` stands.
  app.add_option("--window", window, "window size in pixels, WIDTHxHEIGHT")->default_str("540x960");
  common(app);
  CLI::App* check = app.add_subcommand("check", "validate the content and print every error");
  common(*check);
  std::string schemaOut = options.schemaOut.string();
  CLI::App* schema = app.add_subcommand("schema", "write the JSON Schema of every content file kind");
  schema->add_option("--out", schemaOut, "folder to write them to")->capture_default_str();
  SimWords simWords;
  CLI::App* sim = AddSimCommand(app, options.sim, simWords, options.dt);
  common(*sim);

  try {
    // Asking for help is thrown as an exception too, and its type derives from ParseError, so its
    // handler has to come first.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "lastline: " << e.what() << "\n\n" << app.help();
    return 2;
  }
  options.content = content;
  options.dataDir = dataDir;
  options.script = script;
  options.screenshot = screenshot;
  options.schemaOut = schemaOut;
  if (!window.empty()) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth field catches trailing characters: `540x960` fills three, `540x960p` fills four
    // and `540x` only two, so the last two are refused.
    if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 1 || h < 1) {
      std::cerr << "lastline: --window wants WIDTHxHEIGHT, such as 540x960\n\n" << app.help();
      return 2;
    }
    options.windowWidth = w;
    options.windowHeight = h;
  }
  // A subcommand wins over `--headless`, so `--headless check` validates the content. With
  // neither, the mode keeps its initial value.
  if (check->parsed()) options.mode = Options::Mode::Check;
  else if (schema->parsed()) options.mode = Options::Mode::Schema;
  else if (sim->parsed()) options.mode = Options::Mode::Sim;
  else if (headless) options.mode = Options::Mode::Headless;
  // Runs in every mode; an empty string means the simulator's words were accepted.
  if (std::string wrong = ReadSimWords(simWords, options.sim); !wrong.empty()) {
    std::cerr << "lastline: " << wrong << "\n\n" << sim->help();
    return 2;
  }
  // This rule and the two below test the settled mode, not the flag, so they must follow the
  // choice above: `--headless --screenshot a.png check` is refused.
  if (!options.screenshot.empty() && options.mode != Options::Mode::Headless) {
    std::cerr << "lastline: --screenshot needs --headless\n\n" << app.help();
    return 2;
  }
  if (options.watch && options.mode != Options::Mode::Headless && options.mode != Options::Mode::Window) {
    std::cerr << "lastline: --watch is for the window and --headless\n\n" << app.help();
    return 2;
  }
  // Checked here and not on the option itself, because only this mode needs an end time.
  if (options.mode == Options::Mode::Headless && !options.seconds) {
    std::cerr << "lastline: --headless needs --seconds S\n\n" << app.help();
    return 2;
  }
  return std::nullopt;
}

}  // namespace lastline
