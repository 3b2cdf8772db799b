// Cost of one look at the screen, as a bot's every look pays it: the shipped game's busiest
// field (every unit kind at every grade in every lane under a boss) read into a bot's Screen.
#include <benchmark/benchmark.h>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/Hp.h"
#include "Scripts/EntitySpawner.h"
#include "app/sim/ScreenReader.h"
#include "bench/ShippedGame.h"

namespace {

void ShippedBattleLook(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  ll::World& world = game->session->World();
  game->session->RunFor(2.5, 1.0 / 60);  // the first boss is on the field
  for (Boss* boss : world.FindAll<Boss>()) boss->hp->hp = 1e9f;
  auto& spawner = *world.FindFirst<EntitySpawner>();
  for (const ll::AssetEntry* entry : world.Content()->AllOf<EntityData>())
    for (int lane = 0; lane < static_cast<int>(spawner.spawnPoints.size()); ++lane) spawner.Spawn(*static_cast<const EntityData*>(entry->value.get()), lane);
  game->session->RunFor(4, 1.0 / 60);  // every burst out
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
