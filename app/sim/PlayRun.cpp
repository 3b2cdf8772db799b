#include "app/sim/PlayRun.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "app/bots/Bots.h"
#include "app/sim/BotDriver.h"
#include "app/sim/ScreenReader.h"
#include "app/sim/StageWatch.h"

namespace lastline {

namespace {

// What every replay of the run names: its script, content, stage and seed.
std::string ReplayArguments(const PlannedRun& planned, const std::filesystem::path& script, const ll::ContentDb& content) {
  return fmt::format("--script {} --content {} --stage {} --seed {} --skip-tutorial", script.string(),
                     std::filesystem::absolute(content.Root()).lexically_normal().string(), planned.stage, planned.seed);
}

}  // namespace

RunResult PlayRun(const std::shared_ptr<const ll::ContentDb>& content, const PlannedRun& planned, const PlaySettings& settings) {
  Options options;
  options.seed = static_cast<std::uint64_t>(planned.seed);
  options.stage = planned.stage;
  options.dt = settings.dt;  // the data folder stays empty: the store and analytics live in memory
  options.skipTutorial = true;  // bots know the game
  options.trace = !settings.recordFile.empty();  // kept beside the script, for its replay to be held against
  StageWatch watch;
  std::ostringstream err, trace;
  RunResult result;
  auto session = Session::Open(content, options, err, trace, watch.Sink());
  auto bot = bots::MakeBot(planned.bot, static_cast<std::uint64_t>(planned.seed));
  if (!session || !bot) {
    result.detail = bot ? err.str() : "no bot \"" + planned.bot + "\"";
    return result;
  }
  ll::World& world = session->World();
  watch.Watch(world);

  std::ofstream record;
  if (!settings.recordFile.empty()) {
    record.open(settings.recordFile);
    record << fmt::format("# stage {}, bot {}, seed {}; watch it: lastline {}\n", planned.stage, planned.bot, planned.seed,
                          ReplayArguments(planned, settings.recordFile, *content));
  }
  ScreenReader reader(world);
  BotDriver driver(*bot, world, session->Script(), settings.reaction, options.seed, settings.dt, record.is_open() ? &record : nullptr);
  // Whole frames, as in a headless run, so that the replay meets every input in the same frame.
  const double lookInterval = bots::LookInterval(planned.bot);
  double lookAt = 0;
  while (!watch.Ended() && world.Time().unscaledTime + settings.dt * 0.5 < settings.maxSeconds) {
    // A player glances at the screen now and then, not at every frame.
    if (world.Time().unscaledTime + settings.dt * 0.5 >= lookAt) {
      const bots::Screen& screen = reader.Read();
      watch.See(screen);
      driver.BeforeFrame(screen);
      lookAt = world.Time().unscaledTime + lookInterval;
    }
    session->BeforeFrame();
    world.Step(settings.dt);
  }
  watch.Report(result, reader.Read());
  result.inputs = driver.Inputs();
  if (record.is_open())
    record << fmt::format("# {}{}{} after {:.3f} s; the same frames headless: lastline --headless --seconds {} --dt {} {}\n",
                          ToString(result.status), result.outcome == Outcome::None ? "" : ": ", ToString(result.outcome),
                          result.seconds, world.Time().unscaledTime, settings.dt,
                          ReplayArguments(planned, settings.recordFile, *content));
  if (record.is_open()) {
    std::filesystem::path traceFile = settings.recordFile;
    std::ofstream(traceFile.replace_extension(".trace")) << trace.str();
  }
  return result;
}

}  // namespace lastline
