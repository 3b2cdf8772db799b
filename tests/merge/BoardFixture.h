#pragma once
// The fixture stage with its merge board (two pads of 2 x 2 slots, a purchase bar, a trash can),
// played through the pointer path the way a finger would.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/ButtonSpawner.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/CellSpawner.h"
#include "platform/content/ContentDb.h"
#include "platform/core/World.h"

namespace boardtest {

/// Where a cell stands: its record's id, its pad and the slot the last redraw gave it.
struct Placed {
  std::string record;
  int pad;
  int slot;
  friend bool operator==(const Placed&, const Placed&) = default;
};
std::ostream& operator<<(std::ostream& out, const Placed& placed);

class Board {
 public:
  static constexpr double kFrame = 1.0 / 60;
  /// Stage 1 of the fixture has started (its first frame has run) with `money` in the purse;
  /// with `trace`, every event from the scene's creation on goes there.
  explicit Board(int money = 1000, std::ostream* trace = nullptr);

  ll::World& World() { return world_; }
  StageRunner& Runner() { return *runner_; }
  CellPads& Pads() { return *Runner().cellPads; }
  CellSpawner& Spawner() { return *Runner().cellSpawner; }
  ButtonSpawner& Bar() { return *Runner().buttonSpawner; }
  IngameCost& Purse() { return *Runner().ingameCost; }
  const EntityData& Record(const std::string& id) const;

  /// A cell of the record on pad `pad`, bought the way the buy action places it (no money paid).
  Cell& Place(const std::string& record, int pad);
  /// The cells in the board's order.
  std::vector<Placed> Cells() const;
  Cell& CellAt(std::size_t index) { return *Spawner().cells.at(index); }

  void Step(int frames = 1);
  void Advance(double seconds);
  /// Presses at `from`, moves over two frames to `to` and releases there in the third frame after
  /// the press; the release frame has run when this returns.
  void Drag(ll::Vec2 from, ll::Vec2 to);
  /// A press and release at `at`, delivered in the next frame.
  void Tap(ll::Vec2 at);
  ll::Vec2 BodyOf(std::size_t cell);
  /// A point of the pad's margin, outside every slot: a drop there lands on the pad itself.
  ll::Vec2 MarginOf(int pad);
  ll::Vec2 TrashPoint();
  /// A spot with nothing that takes a drop.
  static ll::Vec2 Nowhere() { return {540, 1250}; }

  /// Sound effects played since the last call (or since the stage began).
  std::vector<std::string> NewSounds();
  /// Error and information lines logged so far.
  const std::vector<std::string>& Logged() const { return logged_; }

 private:
  ll::ContentErrors errors_;
  std::unique_ptr<ll::ContentDb> db_;
  ll::World world_;
  StageRunner* runner_ = nullptr;
  std::vector<std::string> logged_;
  std::size_t soundsSeen_ = 0;
};

}  // namespace boardtest
