// Which broad phase serves 2D overlap queries best: every collider moves every frame (as units do),
// then the frame's queries run. Reports the cost of one frame (sync + queries) and the heap
// allocations it made once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/core/World.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics2D.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counting every allocation of this program is how the bench shows a warm frame makes none. Kept
// out of line: inlined, g++ takes malloc/free inside new/delete for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Mover {
  ll::GameObject* object;
  ll::Vec2 velocity;
};

// Arguments: colliders, queries per frame, broad phase (0 scan, 1 grid).
void MovingCollidersQueried(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int queries = static_cast<int>(state.range(1));
  const auto kind = state.range(2) == 0 ? ll::BroadPhaseKind::Scan : ll::BroadPhaseKind::Grid;
  // The same crowding at every size: one unit per 9 square units, attack ranges of 3.
  const float side = 3 * std::sqrt(static_cast<float>(count));
  ll::World world(7);
  auto& random = world.GetRandom();
  auto& physics = world.Get<ll::Physics2D>();
  physics.UseBroadPhase(kind);
  std::vector<Mover> movers;
  for (int i = 0; i < count; ++i) {
    auto& object = world.CreateObject("unit");
    object.SetLocalPosition({random.Range(0.f, side), random.Range(0.f, side), 0});
    object.AddComponent<ll::CircleCollider>().radius = random.Range(0.3f, 0.7f);
    movers.push_back({&object, {random.Range(-0.1f, 0.1f), random.Range(-0.1f, 0.1f)}});
  }
  std::vector<ll::Vec2> centers;
  for (int q = 0; q < queries; ++q) centers.push_back({random.Range(0.f, side), random.Range(0.f, side)});

  std::vector<ll::CircleCollider*> found;
  std::size_t hits = 0;
  auto frame = [&] {
    for (auto& m : movers) {
      ll::Vec3 p = m.object->LocalPosition();
      if (p.x + m.velocity.x < 0 || p.x + m.velocity.x > side) m.velocity.x = -m.velocity.x;
      if (p.y + m.velocity.y < 0 || p.y + m.velocity.y > side) m.velocity.y = -m.velocity.y;
      m.object->SetLocalPosition({p.x + m.velocity.x, p.y + m.velocity.y, 0});
    }
    physics.SyncTransforms();
    for (ll::Vec2 c : centers) {
      physics.OverlapCircle(c, 3, found);
      hits += found.size();
    }
  };
  for (int warm = 0; warm < 3; ++warm) frame();
  long before = gAllocations.load();
  for (auto _ : state) frame();
  benchmark::DoNotOptimize(hits);
  state.counters["allocs/frame"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
  if (queries > 0)
    state.counters["hits/query"] = static_cast<double>(hits) / static_cast<double>((state.iterations() + 3) * queries);
  state.SetLabel(kind == ll::BroadPhaseKind::Scan ? "scan" : "grid");
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 1})
    for (int count : {100, 1000, 10000})
      for (int queries : {0, 10, count}) b->Args({count, queries, kind});  // 0: the upkeep alone
}
BENCHMARK(MovingCollidersQueried)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
