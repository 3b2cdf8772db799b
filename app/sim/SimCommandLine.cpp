/*
 * Declares the options of the sim subcommand and turns its two free-form words into typed
 * settings. It works in two steps: CLI11 fills the bound variables while it parses, and
 * ReadSimWords must run after that to split the stage range and the bot list. Only the form is
 * checked here; whether a stage or bot exists is settled later, against the content and the known
 * bots.
 */
#include "app/sim/SimCommandLine.h"

#include <charconv>
#include <fmt/format.h>

#include "app/OptionRules.h"

namespace lastline {

namespace {

// The whole text must be used up, so "3x" and "" both fail. The lower bound matters because
// from_chars accepts a minus sign: "1--2" leaves "-2" for the second number, which is refused
// here.
bool ParseStage(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0 && out <= kMaxStageNumber;
}

}  // namespace

// CLI11 keeps references to sim, words and dt and writes to them during the parse, so they must
// live until then. capture_default_str takes the value held at this moment for the help text, so
// defaults have to be in place before the call.
CLI::App* AddSimCommand(CLI::App& app, SimOptions& sim, SimWords& words, double& dt) {
  CLI::App* command = app.add_subcommand("sim", "play stages headless with bots over many seeds and report how winnable they are");
  command->add_option("--stages", words.stages, "stages to play, A-B or A (default: every stage of the catalogue)");
  command->add_option("--seeds", sim.seeds, "play each stage with seeds 1 to N")->check(NumberIn(1, 1e6, "seeds"))->capture_default_str();
  command->add_option("--bots", words.bots, "bots to play with, comma separated (default: all)");
  command->add_option("--jobs", sim.jobs, "runs at once (default: every core)")->check(JobCount());
  command->add_option("--out", sim.out, "folder for the CSV, JSON and plot")->capture_default_str();
  command->add_option("--record", sim.record, "keep each run's input in this folder as a --script file");
  command->add_option("--reaction", sim.reaction, "mean seconds from what a bot sees to its input; each reaction is drawn around it")->check(NumberIn(0, 60, "seconds"))->capture_default_str();
  command->add_option("--run-limit", sim.runLimit, "wall-clock seconds before a run counts as hung")->check(NumberIn(1e-3, 1e6, "seconds"))->capture_default_str();
  command->add_option("--max-seconds", sim.maxSeconds, "game seconds before a run without an end stops")->check(RunSeconds())->capture_default_str();
  command->add_option("--dt", dt, "fixed frame delta in seconds")->check(FrameDelta())->capture_default_str();
  return command;
}

std::string ReadSimWords(const SimWords& words, SimOptions& sim) {
  if (!words.stages.empty()) {
    std::string_view text = words.stages;
    std::size_t dash = text.find('-');
    int first = 0, last = 0;
    // A lone "5" is parsed into both ends and becomes the range 5 to 5; "1-10" is split at its
    // first dash.
    bool ok = dash == std::string_view::npos ? ParseStage(text, first) && ParseStage(text, last)
                                             : ParseStage(text.substr(0, dash), first) && ParseStage(text.substr(dash + 1), last);
    if (!ok || last < first) return fmt::format("--stages wants A-B or A with stage numbers from 0 to {}, such as 1-10", kMaxStageNumber);
    sim.firstStage = first;
    sim.lastStage = last;
  }
  sim.bots.clear();
  std::string_view rest = words.bots;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    // Catches a leading or doubled comma: "a,,b" leaves ",b" after the first name, and the next
    // name is empty.
    if (name.empty()) return "--bots wants names separated by commas, such as idle,merger";
    sim.bots.emplace_back(name);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    // A trailing comma needs its own test: after "idle," the rest is empty, and the loop would end
    // without a complaint.
    if (comma != std::string_view::npos && rest.empty()) return "--bots wants names separated by commas, such as idle,merger";
  }
  return "";
}

}  // namespace lastline
