// Cost of one look at the screen, as a bot's every look pays it: the shipped game's busiest
// field (every unit kind at every grade in every lane under a boss) read into a bot's Screen.
#include <benchmark/benchmark.h>

#include "app/sim/ScreenReader.h"
#include "bench/ShippedGame.h"

namespace {

void ShippedBattleLook(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  ll::World& world = game->session->World();
  bench::FillTheField(*game);
  lastline::ScreenReader reader(world);
  std::size_t units = 0;
  for (auto _ : state) {
    const lastline::bots::Screen& screen = reader.Read();
    units = screen.units.size();
    benchmark::DoNotOptimize(&screen);
  }
  state.counters["unit_groups"] = static_cast<double>(units);
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(ShippedBattleLook)->Unit(benchmark::kMicrosecond);

}  // namespace
