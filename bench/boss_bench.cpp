// The stress frame of the shipped game: 10 bosses fighting with their skills and normal attacks,
// `range(0)` player units standing under their marks, and 2,000 shots in flight. The cost of a
// frame, and the heap allocations of the steady frames among them (those that spawn and destroy
// nothing; a hit spawns its effects, and they go again).
#include <benchmark/benchmark.h>

#include <chrono>

#include "Scripts/BossSpawner.h"
#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/Managers/EntityManager.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"
#include "platform/content/ObjectTree.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBosses = 10;
constexpr int kShots = 2000;
constexpr float kEndless = 1e9f;  // health that no fight of this length wears down

void BossFight(benchmark::State& state) {
  // The units are the shipped swordsman made to stand and last; declared before the game, which
  // points into it.
  EntityData unit;
  auto game = bench::OpenShippedGame(state);
  if (!game) return;
  auto& session = *game->session;
  ll::World& world = session.World();
  const auto& content = *world.Content();
  session.RunFor(2.5, kFrame);  // the stage has started and its first wave has sent one boss
  auto& spawner = *world.FindFirst<BossSpawner>();
  for (int i = 1; i < kBosses; ++i) spawner.Spawn(*content.Get<BossData>(i % 2 ? "data/bosses/Golem" : "data/bosses/Demon"));
  for (::Boss* boss : world.FindAll<::Boss>()) boss->hp->hp = kEndless;

  unit = *content.Get<EntityData>("units/Sword1");
  unit.hpData.MaxHp = kEndless;
  unit.moveData.Speed = 0;
  auto& farLine = world.CreateObject("FarLine");  // out of every unit's range: they never strike back
  farLine.SetPosition({0, 1e6f, 0});
  auto& random = world.GetRandom();
  for (int i = 0; i < state.range(0); ++i) {
    ll::Vec3 at{random.Range(-5.f, 5.f), random.Range(-2.f, 3.f), 0};
    auto& spawned = *world.Instantiate(*unit.visualData.fab, at, ll::Quat{}).GetComponent<Unit>();
    spawned.Init(Team::Player, unit, farLine);
    EntityManager::AddEntity(spawned);
  }
  const auto& arrow = *content.Get<ll::ObjectTree>("templates/units/Arrow1");
  for (int i = 0; i < kShots; ++i) {
    auto& shot = world.Instantiate(arrow, {random.Range(-5.f, 5.f), random.Range(-3.f, 5.f), 0}, ll::Quat{});
    shot.GetComponent<Projectile>()->Init(farLine, 0, 0.5f, {});
  }
  session.RunFor(3, kFrame);  // until 5.5 s: past the health bar's fill-in, the entrances and the start delay

  long long allocations = 0, steadyAllocations = 0;
  double steadySeconds = 0;
  int steadyFrames = 0;
  for (auto _ : state) {
    std::uint64_t created = world.CreatedObjects(), destroyed = world.DestroyCalls();
    long long before = bench::allocations.load();
    auto start = std::chrono::steady_clock::now();
    world.Step(kFrame);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long long made = bench::allocations.load() - before;
    allocations += made;
    if (world.CreatedObjects() == created && world.DestroyCalls() == destroyed) {
      ++steadyFrames;
      steadyAllocations += made;
      steadySeconds += seconds;
    }
  }
  if (!EntityManager::EntityUpdating) state.SkipWithError("the stage ended while it was measured");
  auto frames = static_cast<double>(state.iterations());
  state.counters["units"] = static_cast<double>(state.range(0));
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["steady share"] = steadyFrames / frames;
  state.counters["steady allocs/frame"] = steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
  state.counters["steady us/frame"] = steadyFrames ? steadySeconds * 1e6 / steadyFrames : 0;
}
BENCHMARK(BossFight)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(900);

}  // namespace
