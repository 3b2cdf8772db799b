// The merger: see MergerBot.h.
#include "app/bots/MergerBot.h"

#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

// A drag aimed at cells that moved up the board's order in the meantime also changes nothing, so
// one failure proves little; three in a row do.
constexpr int kFailuresToGiveUp = 3;

}  // namespace

MergerBot::MergerBot() : buyer_(MakeSavingBuyer(2)) {}

std::optional<std::string> MergerBot::Act(const Screen& screen) {
  if (auto merge = Merge(screen)) return merge;
  return BuyToMerge(screen);
}

std::optional<std::string> MergerBot::Merge(const Screen& screen) {
  LearnFromLastMerge(screen);
  auto pair = BestPair(screen);
  if (!pair) return std::nullopt;
  const Kind kind{screen.cells[pair->first].record, screen.cells[pair->first].grade};
  tried_ = {kind, Count(screen, kind)};
  return DragToCell(pair->second, pair->first);
}

std::optional<std::string> MergerBot::BuyToMerge(const Screen& screen) {
  if (auto twin = BuyTwin(screen)) return twin;
  return buyer_->Act(screen);
}

int MergerBot::Count(const Screen& screen, const Kind& kind) {
  int n = 0;
  for (auto& c : screen.cells) n += c.record == kind.first && c.grade == kind.second;
  return n;
}

// A merge takes two cells of the kind away. Exactly as many as before means nothing merged; one
// fewer only means a wait ended meanwhile, which says nothing about the unit.
void MergerBot::LearnFromLastMerge(const Screen& screen) {
  if (!tried_) return;
  const int now = Count(screen, tried_->first);
  if (now <= tried_->second - 2) failures_.erase(tried_->first);
  else if (now == tried_->second) ++failures_[tried_->first];
  tried_.reset();
}

bool MergerBot::GivenUp(const Kind& kind) const {
  auto it = failures_.find(kind);
  return it != failures_.end() && it->second >= kFailuresToGiveUp;
}

// The earlier and the later cell of the highest-graded kind that has two.
std::optional<std::pair<int, int>> MergerBot::BestPair(const Screen& screen) const {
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

std::optional<std::string> MergerBot::BuyTwin(const Screen& screen) const {
  if (!screen.money) return std::nullopt;
  for (const CellView& cell : screen.cells) {
    const Kind kind{cell.record, cell.grade};
    if (Count(screen, kind) != 1 || GivenUp(kind)) continue;
    for (int i = 0; i < static_cast<int>(screen.buttons.size()); ++i) {
      const ButtonView& button = screen.buttons[i];
      if (button.record == cell.record && button.enabled && button.price <= *screen.money) return Buy(i);
    }
  }
  return std::nullopt;
}

std::unique_ptr<Bot> MakeMerger() { return std::make_unique<MergerBot>(); }

}  // namespace lastline::bots
