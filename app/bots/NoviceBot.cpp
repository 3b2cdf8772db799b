// A person's first hour: buys whatever it can afford, a kind picked at random among those, takes
// some of the merges it sees (any pair, not the best), changes pad when the bar goes off and
// rarely otherwise, never minds the boss's marks, and now and then drops a cell in the wrong place.
#include <utility>
#include <vector>

#include "app/bots/BotRandom.h"
#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

constexpr double kTakesAMerge = 0.5;    // of the looks that see a pair
constexpr double kDropsAstray = 0.15;   // of the merges it takes: released over a pad at random
constexpr double kChangesPad = 0.05;    // of the other looks: another pad with room, at a whim

class NoviceBot : public Bot {
 public:
  explicit NoviceBot(std::uint64_t seed) : dice_(seed) {}

  std::optional<std::string> Act(const Screen& screen) override {
    if (!screen.AnyButtonOn() || dice_.Chance(kChangesPad))
      if (auto pad = AnotherPadWithRoom(screen)) return SelectPad(*pad);
    const std::vector<std::pair<int, int>> pairs = Pairs(screen);
    if (!pairs.empty() && dice_.Chance(kTakesAMerge)) {
      const auto [target, dragged] = pairs[static_cast<std::size_t>(dice_.Below(static_cast<int>(pairs.size())))];
      if (screen.padCount > 0 && dice_.Chance(kDropsAstray)) return DragToPad(dragged, dice_.Below(screen.padCount));
      return DragToCell(dragged, target);
    }
    std::vector<int> affordable;
    for (int i = 0; i < static_cast<int>(screen.buttons.size()); ++i)
      if (screen.money && screen.buttons[i].enabled && screen.buttons[i].price <= *screen.money) affordable.push_back(i);
    if (affordable.empty()) return std::nullopt;
    return Buy(affordable[static_cast<std::size_t>(dice_.Below(static_cast<int>(affordable.size())))]);
  }

 private:
  // Every two cells of one unit and grade, the earlier first.
  static std::vector<std::pair<int, int>> Pairs(const Screen& screen) {
    std::vector<std::pair<int, int>> pairs;
    const int count = static_cast<int>(screen.cells.size());
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j)
        if (screen.cells[i].record == screen.cells[j].record && screen.cells[i].grade == screen.cells[j].grade)
          pairs.emplace_back(i, j);
    return pairs;
  }

  std::optional<int> AnotherPadWithRoom(const Screen& screen) {
    std::vector<int> pads;
    for (int pad = 0; pad < screen.padCount; ++pad)
      if (pad != screen.selectedPad && screen.CellsOn(pad) < screen.padSlots) pads.push_back(pad);
    if (pads.empty()) return std::nullopt;
    return pads[static_cast<std::size_t>(dice_.Below(static_cast<int>(pads.size())))];
  }

  BotRandom dice_;
};

}  // namespace

std::unique_ptr<Bot> MakeNovice(std::uint64_t seed) { return std::make_unique<NoviceBot>(seed); }

}  // namespace lastline::bots
