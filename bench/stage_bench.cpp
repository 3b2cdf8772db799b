// The registry's loop and queries at scale, and a steady frame of the shipped game.
#include <benchmark/benchmark.h>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Managers/EntityManager.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"

namespace {

class Dummy : public Entity {
 public:
  int steps = 0;
  void UpdateLogic() override {
    ++steps;
    // What a unit does every step: ask for its targets.
    benchmark::DoNotOptimize(EntityManager::AttackableEntities(_team).size());
  }
  static void Describe(ll::Fields<Dummy>& f) {
    Entity::Describe(f);
  }
};

// 10,000 registered combatants (half on each side), each querying its targets in its logic step.
void RegistryLoop10k(benchmark::State& state) {
  ll::World world;
  world.CreateObject("Registry").AddComponent<EntityManager>();
  EntityManager::Init();
  for (int i = 0; i < 10000; ++i) {
    auto& d = world.CreateObject("d").AddComponent<Dummy>();
    d._team = i % 2 ? Team::Enemy : Team::Player;
    EntityManager::AddEntity(d);
  }
  world.Step(1.0 / 60);
  long long before = bench::allocations;
  for (auto _ : state) world.Step(1.0 / 60);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::allocations - before),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(RegistryLoop10k)->Unit(benchmark::kMicrosecond);

// One headless frame of the shipped game scene, in a running stage.
void ShippedSceneFrame(benchmark::State& state) {
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  auto& session = game->session;
  session->RunFor(5, 1.0 / 60);  // past the start-up, into a steady stage
  long long before = bench::allocations;
  for (auto _ : state) session->World().Step(1.0 / 60);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::allocations - before),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShippedSceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
