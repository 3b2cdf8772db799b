// The shipped game with 10 bosses and 1,000 player units registered: the cost of a steady frame
// (the units walk towards a line they never reach, the bosses hold their places) and its heap
// allocations.
#include <benchmark/benchmark.h>

#include "Scripts/BossSpawner.h"
#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/Managers/EntityManager.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"

namespace {

void TenBossesThousandUnits(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  auto& session = game->session;
  ll::World& world = session->World();
  session->RunFor(2.5, 1.0 / 60);  // the stage has started and its first wave has sent one boss
  const auto& content = *world.Content();
  auto& spawner = *world.FindFirst<BossSpawner>();
  for (int i = 0; i < 9; ++i) spawner.Spawn(*content.Get<BossData>(i % 2 ? "data/bosses/Golem" : "data/bosses/Demon"));
  const auto& unit = *content.Get<EntityData>("units/Sword1");
  auto& farLine = world.CreateObject("FarLine");
  farLine.SetPosition({0, 1e6f, 0});
  auto& random = world.GetRandom();
  for (int i = 0; i < 1000; ++i) {
    ll::Vec3 at{random.Range(-5.f, 5.f), random.Range(-3.f, 0.f), 0};
    auto& spawned = *world.Instantiate(*unit.visualData.fab, at, ll::Quat{}).GetComponent<Unit>();
    spawned.Init(Team::Player, unit, farLine);
    EntityManager::AddEntity(spawned);
  }
  session->RunFor(4, 1.0 / 60);  // until 4 s: past the health bar's fill-in and the entrances
  state.counters["registered"] = static_cast<double>(EntityManager::Entities().size());
  long long before = bench::allocations.load();
  for (auto _ : state) world.Step(1.0 / 60);
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) /
                                   static_cast<double>(state.iterations());
}
BENCHMARK(TenBossesThousandUnits)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
