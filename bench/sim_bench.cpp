// A shipped stage played headless by a bot, start to end, on one core: how many times faster than
// real time the simulator plays.
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "app/sim/PlayRun.h"

namespace {

void ShippedStageWithBot(benchmark::State& state, const char* bot) {
  ll::ContentErrors errors;
  std::shared_ptr<const ll::ContentDb> content = lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);
  if (errors.HasErrors()) {
    state.SkipWithError("the shipped content has errors");
    return;
  }
  const int stage = static_cast<int>(state.range(0));
  double played = 0;
  int seed = 0;
  for (auto _ : state) {
    lastline::RunResult result = lastline::PlayRun(content, {stage, bot, ++seed}, lastline::PlaySettings{});
    if (result.status != lastline::RunStatus::Ended) state.SkipWithError("the stage did not end");
    played += result.seconds;
  }
  // Game seconds per second of this core: the factor over real time.
  state.counters["x_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["game_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ShippedStageWithBot, idle, "idle")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedStageWithBot, merger, "merger")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedStageWithBot, dodger, "dodger")->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedStageWithBot, skilled, "skilled")->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
