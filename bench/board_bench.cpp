// The merge board: a redraw of a crowded board, and a steady frame of the shipped game with every
// pad full, where each purchase button asks the pads every frame whether it may be pressed.
#include <benchmark/benchmark.h>

#include <sstream>

#include "Scripts/Merge/CellSpawner.h"
#include "app/Session.h"
#include "bench/AllocationCounter.h"
#include "platform/content/ContentDb.h"
#include "tests/support/TempContent.h"

namespace {

/// The shipped game in its first stage, the board built.
struct ShippedBoard {
  explicit ShippedBoard(const test::TempDir& data) {
    lastline::Options options;
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.dataDir = data.Path();
    session = lastline::Session::Open(options, err, trace);
    if (!session) return;
    session->RunFor(0.5, 1.0 / 60);
    spawner = session->World().FindFirst<CellSpawner>();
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

  std::ostringstream err, trace;
  std::unique_ptr<lastline::Session> session;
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
  test::TempDir data;
  std::vector<EntityData> records;  // outlives the session, whose cells refer to it
  ShippedBoard board(data);
  if (!board.spawner) return state.SkipWithError(board.err.str().c_str());
  records = WaitingForever(*board.session->World().Content());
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
  test::TempDir data;
  std::vector<EntityData> records;
  ShippedBoard board(data);
  if (!board.spawner) return state.SkipWithError(board.err.str().c_str());
  records = WaitingForever(*board.session->World().Content());
  const auto* grid = board.spawner->_mergeGridData;
  board.Fill(Pointers(records), grid->CellCount);
  ll::World& world = board.session->World();
  world.Step(1.0 / 60);  // the new cells' first frame
  long long before = bench::allocations;
  for (auto _ : state) world.Step(1.0 / 60);
  const long long allocations = bench::allocations - before;
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["cells"] = static_cast<double>(board.spawner->cells.size());
}
BENCHMARK(SteadyFrameFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
