// A practised player at a person's pace: keeps its cells off marked lanes, merges the highest
// grade first, spreads its cells over the clear pads, saves to buy pairs (a kind picked at random
// among those it can afford two of) and, when every pad is full, trashes a cell that has no twin
// to make way for a pair. With no clear pad left it buys where there is room and moves the cells
// once a lane clears.
#include <vector>

#include "app/bots/BotRandom.h"
#include "app/bots/Bots.h"
#include "app/bots/ClearPads.h"
#include "app/bots/MergerBot.h"

namespace lastline::bots {

namespace {

class SkilledBot : public Bot {
 public:
  explicit SkilledBot(std::uint64_t seed) : dice_(seed) {}

  std::optional<std::string> Act(const Screen& screen) override {
    if (auto away = OffMarkedLanes(screen)) return away;
    if (auto merge = merger_.Merge(screen)) return merge;
    const int clear = EmptiestClearPad(screen);
    if (clear >= 0 && clear != screen.selectedPad &&
        (screen.selectedPad < 0 || screen.CellsOn(clear) < screen.CellsOn(screen.selectedPad)))
      return SelectPad(clear);
    if (!AnyRoom(screen)) return CouldBuyAPair(screen) ? TrashLoner(screen) : std::nullopt;
    if (auto twin = merger_.BuyTwin(screen)) return twin;
    const std::vector<int> pairs = PairsAffordable(screen);
    if (pairs.empty()) return std::nullopt;
    return Buy(pairs[static_cast<std::size_t>(dice_.Below(static_cast<int>(pairs.size())))]);
  }

 private:
  // The buttons on whose unit the purse holds twice the price.
  static std::vector<int> PairsAffordable(const Screen& screen) {
    std::vector<int> buttons;
    for (int i = 0; i < static_cast<int>(screen.buttons.size()); ++i)
      if (screen.money && screen.buttons[i].enabled && 2 * screen.buttons[i].price <= *screen.money) buttons.push_back(i);
    return buttons;
  }

  static bool AnyRoom(const Screen& screen) {
    for (int pad = 0; pad < screen.padCount; ++pad)
      if (screen.CellsOn(pad) < screen.padSlots) return true;
    return false;
  }

  // Whether the purse holds twice some button's price, whether or not the bar is on.
  static bool CouldBuyAPair(const Screen& screen) {
    for (const ButtonView& button : screen.buttons)
      if (screen.money && 2 * button.price <= *screen.money) return true;
    return false;
  }

  // The lowest-graded cell with no twin on the board, dragged to the trash can.
  static std::optional<std::string> TrashLoner(const Screen& screen) {
    int worst = -1;
    for (int i = 0; i < static_cast<int>(screen.cells.size()); ++i) {
      const CellView& cell = screen.cells[i];
      int alike = 0;
      for (const CellView& other : screen.cells) alike += other.record == cell.record && other.grade == cell.grade;
      if (alike == 1 && (worst < 0 || cell.grade < screen.cells[worst].grade)) worst = i;
    }
    if (worst < 0) return std::nullopt;
    return DragToTrash(worst);
  }

  BotRandom dice_;
  MergerBot merger_;
};

}  // namespace

std::unique_ptr<Bot> MakeSkilled(std::uint64_t seed) { return std::make_unique<SkilledBot>(seed); }

}  // namespace lastline::bots
