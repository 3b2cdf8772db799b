// A merger that keeps out of the boss's way: it moves cells off pads whose lane the boss has
// marked and buys onto a pad whose lane is clear, so that the units they send do not walk into
// the strike.
#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

class DodgerBot : public Bot {
 public:
  std::optional<std::string> Act(const Screen& screen) override {
    const int clear = EmptiestClearPad(screen);
    if (clear >= 0) {
      for (int i = 0; i < static_cast<int>(screen.cells.size()); ++i)
        if (screen.Marked(screen.cells[i].pad)) return DragToPad(i, clear);
      if (screen.Marked(screen.selectedPad)) return SelectPad(clear);
    }
    return merger_->Act(screen);
  }

 private:
  // -1 when every pad with room is marked.
  static int EmptiestClearPad(const Screen& screen) {
    int best = -1;
    for (int pad = 0; pad < screen.padCount; ++pad) {
      if (screen.Marked(pad) || screen.CellsOn(pad) >= screen.padSlots) continue;
      if (best < 0 || screen.CellsOn(pad) < screen.CellsOn(best)) best = pad;
    }
    return best;
  }

  std::unique_ptr<Bot> merger_ = MakeMerger();
};

}  // namespace

std::unique_ptr<Bot> MakeDodger() { return std::make_unique<DodgerBot>(); }

}  // namespace lastline::bots
