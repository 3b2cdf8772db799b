#pragma once
// The merger's two habits, apart, for bots that put their own between them.
#include <map>
#include <memory>
#include <utility>

#include "app/bots/Bot.h"

namespace lastline::bots {

/// Merges two equal cells as soon as it sees them, the highest grade first. It buys to merge: the
/// twin of a bought cell that waits alone, else, like the buyer, a unit it can afford two of, so
/// that the twin follows before the first cell's wait runs out. A unit and grade whose merges keep
/// leaving the board as it was (it has no higher grade) is given up.
class MergerBot : public Bot {
 public:
  MergerBot();
  std::optional<std::string> Act(const Screen& screen) override;
  /// The drag that merges the best pair in sight, or nothing.
  std::optional<std::string> Merge(const Screen& screen);
  /// The purchase that leads to a merge, or nothing.
  std::optional<std::string> BuyToMerge(const Screen& screen);
  /// The purchase of the twin of a cell waiting alone, when it is on sale and affordable.
  std::optional<std::string> BuyTwin(const Screen& screen) const;

 private:
  using Kind = std::pair<std::string_view, int>;  // record and grade

  static int Count(const Screen& screen, const Kind& kind);
  void LearnFromLastMerge(const Screen& screen);
  bool GivenUp(const Kind& kind) const;
  std::optional<std::pair<int, int>> BestPair(const Screen& screen) const;

  std::unique_ptr<Bot> buyer_;
  std::map<Kind, int> failures_;  // merges in a row that changed nothing
  std::optional<std::pair<Kind, int>> tried_;  // the kind last merged and how many it had then
};

}  // namespace lastline::bots
