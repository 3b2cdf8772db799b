#include "app/sim/PlayRun.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "app/bots/Bots.h"
#include "app/sim/BotDriver.h"
#include "app/sim/StageWatch.h"

namespace lastline {

RunResult PlayRun(const std::shared_ptr<const ll::ContentDb>& content, const RunSpec& spec, const PlaySettings& settings) {
  Options options;
  options.seed = static_cast<std::uint64_t>(spec.seed);
  options.stage = spec.stage;
  options.dt = settings.dt;  // the data folder stays empty: the store and analytics live in memory
  options.skipTutorial = true;  // bots know the game
  StageWatch watch;
  std::ostringstream err, trace;
  RunResult result;
  auto session = Session::Open(content, options, err, trace, watch.Sink());
  auto bot = bots::MakeBot(spec.bot);
  if (!session || !bot) {
    result.detail = bot ? err.str() : "no bot \"" + spec.bot + "\"";
    return result;
  }
  ll::World& world = session->World();
  watch.Watch(world);

  std::ofstream record;
  if (!settings.recordFile.empty()) {
    record.open(settings.recordFile);
    record << fmt::format("# stage {}, bot {}, seed {}; watch it: {}\n", spec.stage, spec.bot, spec.seed,
                          WatchCommand(spec, settings.recordFile));
  }
  ScreenReader reader(world);
  BotDriver driver(*bot, reader, session->Script(), settings.reaction, settings.dt, record.is_open() ? &record : nullptr);
  // Whole frames, as in a headless run, so that the replay meets every input in the same frame.
  while (!watch.Ended() && world.Time().unscaledTime + settings.dt * 0.5 < settings.maxSeconds) {
    driver.BeforeFrame(world);
    session->BeforeFrame();
    world.Step(settings.dt);
  }
  watch.Report(result);
  result.inputs = driver.Inputs();
  if (record.is_open())
    record << fmt::format("# {}{}{} after {:.3f} s; the same frames headless: {}\n", ToString(result.status),
                          result.outcome == Outcome::None ? "" : ": ", ToString(result.outcome), result.seconds,
                          ExactReplayCommand(spec, settings.recordFile, settings.dt, world.Time().unscaledTime));
  return result;
}

std::string WatchCommand(const RunSpec& spec, const std::filesystem::path& script) {
  return fmt::format("lastline --script {} --stage {} --seed {} --skip-tutorial", script.string(), spec.stage, spec.seed);
}

std::string ExactReplayCommand(const RunSpec& spec, const std::filesystem::path& script, double dt, double seconds) {
  return fmt::format("lastline --headless --seconds {} --dt {} --script {} --stage {} --seed {} --skip-tutorial", seconds, dt,
                     script.string(), spec.stage, spec.seed);
}

}  // namespace lastline
