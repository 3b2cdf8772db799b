/*
 * Runs the whole sweep, from checked options to written reports. The content is loaded first,
 * since the stage choice is checked against its catalogue; stages, bots and seeds are then
 * multiplied into a flat plan. The pool plays the plan by index, so plan[i] and results[i] belong
 * together from there on, and the summaries and reports rely on that pairing. The plot comes last
 * because it is drawn from the summary CSV on disk.
 */
#include "app/sim/Sim.h"

#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "Scripts/Data/StageEntityData.h"
#include "app/Session.h"
#include "app/bots/Bots.h"
#include "app/sim/Plot.h"
#include "app/sim/PlayRun.h"
#include "app/sim/ProgressLine.h"
#include "app/sim/Reports.h"
#include "app/sim/RunPool.h"
#include "app/sim/Summary.h"

namespace lastline {

namespace {

// The set drops repeated stage numbers and keeps them ascending, which is the order the default
// sweep plays them in.
std::set<int> CatalogueStages(const ll::ContentDb& content) {
  std::set<int> stages;
  for (auto* entry : content.AllOf<StageEntityData>())
    for (auto& info : static_cast<const StageEntityData*>(entry->value.get())->StageInfos()) stages.insert(info.Stage);
  return stages;
}

std::string Listed(const std::set<int>& stages) {
  std::string text;
  for (int s : stages) text += (text.empty() ? "" : ", ") + std::to_string(s);
  return text;
}

// The stages to play, or what is wrong with the choice.
std::string ChooseStages(const SimOptions& sim, const std::set<int>& catalogue, std::vector<int>& stages) {
  // Tested ahead of the range, so that an empty catalogue gets its own message instead of a
  // complaint about the first stage asked for.
  if (catalogue.empty()) return "the content has no stage catalogue";
  if (!sim.firstStage) {
    stages.assign(catalogue.begin(), catalogue.end());
    return "";
  }
  // Relies on lastStage being set whenever firstStage is, as ReadSimWords does. With 1-3 asked of
  // a catalogue holding 1, 2 and 4, stages 1 and 2 are added, then 3 is refused with the list "1,
  // 2, 4"; the caller must drop the half-filled vector when the text is not empty.
  for (int s = *sim.firstStage; s <= *sim.lastStage; ++s) {
    if (!catalogue.count(s)) return fmt::format("stage {} is not in the catalogue (its stages: {})", s, Listed(catalogue));
    stages.push_back(s);
  }
  return "";
}

// MakeBot serves here as the test of a name, and the bot it makes is dropped at once. The first
// unknown name ends the check with a list of the known ones.
std::string ChooseBots(const SimOptions& sim, std::vector<std::string>& bots) {
  bots = sim.bots.empty() ? bots::BotNames() : sim.bots;
  for (auto& name : bots)
    if (!bots::MakeBot(name)) {
      std::string known;
      for (auto& b : bots::BotNames()) known += (known.empty() ? "" : ", ") + b;
      return fmt::format("there is no bot \"{}\" (bots: {})", name, known);
    }
  return "";
}

std::string Counted(std::size_t n, std::string_view thing) { return fmt::format("{} {}{}", n, thing, n == 1 ? "" : "s"); }

// Stage varies slowest and seed fastest, so the runs of one stage and bot lie side by side. 2
// stages, 3 bots and 10 seeds give 60 runs, with the seeds counted from 1.
std::vector<PlannedRun> Plan(const std::vector<int>& stages, const std::vector<std::string>& bots, int seeds) {
  std::vector<PlannedRun> plan;
  for (int stage : stages)
    for (auto& bot : bots)
      for (int seed = 1; seed <= seeds; ++seed) plan.push_back({stage, bot, seed});
  return plan;
}

// Stage, bot and seed all go into the name, as in stage3-idle-seed7.script, so runs that differ in
// any of them keep separate scripts.
std::filesystem::path RecordFile(const std::filesystem::path& dir, const PlannedRun& planned) {
  return dir / fmt::format("stage{}-{}-seed{}.script", planned.stage, planned.bot, planned.seed);
}

// Writes one report file; false (with a line on `err`) when it cannot.
template <class Write>
bool WriteFile(const std::filesystem::path& path, std::ostream& err, Write write) {
  std::ofstream file(path);
  if (file) write(file);
  if (file) return true;
  err << "sim: cannot write " << path.string() << '\n';
  return false;
}

}  // namespace

int RunSim(const Options& options, std::ostream& out, std::ostream& err) {
  const SimOptions& sim = options.sim;
  ll::ContentErrors errors;
  std::shared_ptr<const ll::ContentDb> content = LoadContent(options.content, errors, {.picturesWhenDrawn = true});
  for (auto& e : errors.All()) err << e.ToString() << '\n';
  // Whatever was collected is printed above, but the sweep stops only when HasErrors says so.
  if (errors.HasErrors()) return 2;

  std::vector<int> stages;
  std::vector<std::string> bots;
  // Both choices are made before the loop looks at either, stages first. If both are wrong, the
  // stage problem is the one reported.
  for (const std::string& wrong : {ChooseStages(sim, CatalogueStages(*content), stages), ChooseBots(sim, bots)})
    if (!wrong.empty()) {
      err << "lastline sim: " << wrong << '\n';
      return 2;
    }
  // The folders are made before any run is played, so a path that cannot be created costs no
  // sweep. An empty path, as record has by default, is passed over.
  for (auto& dir : {sim.out, sim.record}) {
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir) && !std::filesystem::create_directories(dir, ec)) {
      err << "lastline sim: cannot make " << dir.string() << ": " << ec.message() << '\n';
      return 1;
    }
  }

  const std::vector<PlannedRun> plan = Plan(stages, bots, sim.seeds);
  const PoolSettings pool{sim.jobs > 0 ? sim.jobs : UsableCores(), sim.runLimit};
  err << fmt::format("sim: {} ({}, {}, {}) on {}\n", Counted(plan.size(), "run"), Counted(stages.size(), "stage"),
                     Counted(bots.size(), "bot"), Counted(static_cast<std::size_t>(sim.seeds), "seed"),
                     Counted(static_cast<std::size_t>(pool.jobs), "core"));
  ProgressLine progress(err, plan.size(), ::isatty(STDERR_FILENO));
  auto play = [&](std::size_t i) {
    PlaySettings settings;
    settings.dt = options.dt;
    settings.reaction = sim.reaction;
    settings.maxSeconds = sim.maxSeconds;
    if (!sim.record.empty()) settings.recordFile = RecordFile(sim.record, plan[i]);
    return PlayRun(content, plan[i], settings);
  };
  const std::vector<RunResult> results = RunIsolated(plan.size(), pool, play, [&](std::size_t, const RunResult&) { progress.Step(); });
  progress.Finish();

  const std::vector<GroupSummary> groups = Summarise(plan, results);
  SweepTiming timing{sim.reaction, {}};
  for (auto& bot : bots) timing.lookIntervals.emplace_back(bot, lastline::bots::LookInterval(bot));
  WriteTable(out, timing, groups, plan, results);
  const auto summaryCsv = sim.out / "summary.csv", plot = sim.out / "plot.png";
  // The && chain stops at the first file that cannot be written, which leaves the later ones
  // unwritten and makes the exit code 1.
  bool written = WriteFile(sim.out / "runs.csv", err, [&](std::ostream& f) { WriteRunsCsv(f, plan, results); }) &&
                 WriteFile(summaryCsv, err, [&](std::ostream& f) { WriteSummaryCsv(f, groups); }) &&
                 WriteFile(sim.out / "sim.json", err, [&](std::ostream& f) { WriteJson(f, timing, groups, plan, results); });
  if (!written) return 1;
  // A failed plot is reported and left out of the closing line, but the code stays 0 because the
  // figures themselves are on disk.
  std::string plotProblem = DrawPlot(summaryCsv, plot);
  if (!plotProblem.empty()) err << "sim: no plot: " << plotProblem << '\n';
  out << fmt::format("wrote {}: runs.csv, summary.csv, sim.json{}\n", sim.out.string(), plotProblem.empty() ? ", plot.png" : "");
  return 0;
}

}  // namespace lastline
