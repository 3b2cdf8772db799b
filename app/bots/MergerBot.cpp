// Merges two equal cells as soon as it sees them, the highest grade first. It buys to merge: the
// twin of a bought cell that waits alone, else, like the buyer, a unit it can afford two of, so
// that the twin follows before the first cell's wait runs out. A unit and grade whose merges keep
// leaving the board as it was (it has no higher grade) is given up.
#include <map>
#include <utility>

#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

using Kind = std::pair<std::string_view, int>;  // record and grade

// A drag aimed at cells that moved up the board's order in the meantime also changes nothing, so
// one failure proves little; three in a row do.
constexpr int kFailuresToGiveUp = 3;

class MergerBot : public Bot {
 public:
  std::optional<std::string> Act(const Screen& screen) override {
    LearnFromLastMerge(screen);
    if (auto pair = BestPair(screen)) {
      const Kind kind{screen.cells[pair->first].record, screen.cells[pair->first].grade};
      tried_ = {kind, Count(screen, kind)};
      return DragToCell(pair->second, pair->first);
    }
    if (auto twin = TwinOnSale(screen)) return Buy(*twin);
    return buyer_->Act(screen);
  }

 private:
  static int Count(const Screen& screen, const Kind& kind) {
    int n = 0;
    for (auto& c : screen.cells) n += c.record == kind.first && c.grade == kind.second;
    return n;
  }

  // A merge takes two cells of the kind away. Exactly as many as before means nothing merged; one
  // fewer only means a wait ended meanwhile, which says nothing about the unit.
  void LearnFromLastMerge(const Screen& screen) {
    if (!tried_) return;
    const int now = Count(screen, tried_->first);
    if (now <= tried_->second - 2) failures_.erase(tried_->first);
    else if (now == tried_->second) ++failures_[tried_->first];
    tried_.reset();
  }

  bool GivenUp(const Kind& kind) const {
    auto it = failures_.find(kind);
    return it != failures_.end() && it->second >= kFailuresToGiveUp;
  }

  // The earlier and the later cell of the highest-graded kind that has two.
  std::optional<std::pair<int, int>> BestPair(const Screen& screen) const {
    std::optional<std::pair<int, int>> best;
    const int count = static_cast<int>(screen.cells.size());
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        const CellView& a = screen.cells[i];
        const CellView& b = screen.cells[j];
        if (a.record != b.record || a.grade != b.grade || GivenUp({a.record, a.grade})) continue;
        if (!best || a.grade > screen.cells[best->first].grade) best = {i, j};
      }
    return best;
  }

  // The button that sells the unit of a cell waiting alone, when it is on and affordable.
  std::optional<int> TwinOnSale(const Screen& screen) const {
    if (!screen.money) return std::nullopt;
    for (const CellView& cell : screen.cells) {
      const Kind kind{cell.record, cell.grade};
      if (Count(screen, kind) != 1 || GivenUp(kind)) continue;
      for (int i = 0; i < static_cast<int>(screen.buttons.size()); ++i) {
        const ButtonView& button = screen.buttons[i];
        if (button.record == cell.record && button.enabled && button.price <= *screen.money) return i;
      }
    }
    return std::nullopt;
  }

  std::unique_ptr<Bot> buyer_ = MakeSavingBuyer(2);
  std::map<Kind, int> failures_;  // merges in a row that changed nothing
  std::optional<std::pair<Kind, int>> tried_;  // the kind last merged and how many it had then
};

}  // namespace

std::unique_ptr<Bot> MakeMerger() { return std::make_unique<MergerBot>(); }

}  // namespace lastline::bots
