// The merge board: a redraw of a crowded board, and a steady frame of the shipped game with every
// pad full, where each purchase button asks the pads every frame whether it may be pressed.
#include <benchmark/benchmark.h>

#include "Scripts/Merge/CellSpawner.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"
#include "platform/content/ContentDb.h"

namespace {

/// The shipped game in a steady first stage, past its tutorial, the board built.
struct ShippedBoard {
  explicit ShippedBoard(benchmark::State& state) : game(bench::OpenShippedGame(state)) {
    if (!game) return;
    game->session->RunFor(5, 1.0 / 60);  // past the start-up and the first boss's entrance
    spawner = game->session->World().FindFirst<CellSpawner>();
  }
  /// `perPad` cells of the records in turn on every pad.
  void Fill(const std::vector<const EntityData*>& records, int perPad) {
    CellPads& pads = *spawner->_cellPads;
    for (int pad = 0; pad < pads.CellPadCount(); ++pad) {
      pads.SelectPad(pad);
      for (int i = 0; i < perPad; ++i) spawner->CreateCell(*records[static_cast<std::size_t>(i) % records.size()]);
    }
    spawner->RedrawCells();
  }

  ll::World& World() { return game->session->World(); }

  std::unique_ptr<bench::ShippedGame> game;
  CellSpawner* spawner = nullptr;
};

// The shipped unit kinds at every grade, waiting far longer than any measurement runs.
std::vector<EntityData> WaitingForever(const ll::ContentDb& db) {
  std::vector<EntityData> records;
  for (const ll::AssetEntry* entry : db.AllOf<EntityData>()) {
    records.push_back(*static_cast<const EntityData*>(entry->value.get()));
    records.back().spawnCooldown = 1e9f;
  }
  return records;
}

std::vector<const EntityData*> Pointers(const std::vector<EntityData>& records) {
  std::vector<const EntityData*> pointers;
  for (auto& r : records) pointers.push_back(&r);
  return pointers;
}

// 3 pads with 10 cells each, of mixed grades: more than the pads have slots, as a full board gets.
void RedrawCells30(benchmark::State& state) {
  std::vector<EntityData> records;  // outlives the session, whose cells refer to it
  ShippedBoard board(state);
  if (!board.spawner) return;
  records = WaitingForever(*board.World().Content());
  board.Fill(Pointers(records), 10);
  long long before = bench::allocations;
  for (auto _ : state) board.spawner->RedrawCells();
  const long long allocations = bench::allocations - before;  // before the counters map allocates
  state.counters["allocs/redraw"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["cells"] = static_cast<double>(board.spawner->cells.size());
}
BENCHMARK(RedrawCells30)->Unit(benchmark::kMicrosecond);

// A frame of the shipped game with every slot of every pad taken and nothing else changing.
void SteadyFrameFullBoard(benchmark::State& state) {
  std::vector<EntityData> records;
  ShippedBoard board(state);
  if (!board.spawner) return;
  records = WaitingForever(*board.World().Content());
  const auto* grid = board.spawner->_mergeGridData;
  board.Fill(Pointers(records), grid->CellCount);
  ll::World& world = board.World();
  world.Step(1.0 / 60);  // the new cells' first frame
  long long before = bench::allocations;
  for (auto _ : state) world.Step(1.0 / 60);
  const long long allocations = bench::allocations - before;
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["cells"] = static_cast<double>(board.spawner->cells.size());
}
BENCHMARK(SteadyFrameFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
