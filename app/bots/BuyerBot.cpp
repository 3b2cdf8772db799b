// Buys whenever it can and never merges: taking the bar's units in turn, onto the selected pad,
// and onto the emptiest pad once that one is full. The merger's buyer saves up for two of a unit.
#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

class BuyerBot : public Bot {
 public:
  explicit BuyerBot(int copies) : copies_(copies) {}

  std::optional<std::string> Act(const Screen& screen) override {
    if (!screen.AnyButtonOn()) return ToEmptiestPad(screen);
    if (!screen.money) return std::nullopt;
    const int count = static_cast<int>(screen.buttons.size());
    for (int step = 0; step < count; ++step) {
      const int i = (next_ + step) % count;
      const ButtonView& button = screen.buttons[i];
      if (button.enabled && copies_ * button.price <= *screen.money) {
        next_ = (i + 1) % count;
        return Buy(i);
      }
    }
    return std::nullopt;
  }

 private:
  // The bar switches off while the selected pad is full: a pad with room switches it back on.
  static std::optional<std::string> ToEmptiestPad(const Screen& screen) {
    int best = -1;
    for (int pad = 0; pad < screen.padCount; ++pad)
      if (screen.CellsOn(pad) < screen.padSlots && (best < 0 || screen.CellsOn(pad) < screen.CellsOn(best))) best = pad;
    if (best < 0 || best == screen.selectedPad) return std::nullopt;
    return SelectPad(best);
  }

  int copies_;    // of a unit's price the purse must hold before it is bought
  int next_ = 0;  // the button to try first next time
};

}  // namespace

std::unique_ptr<Bot> MakeBuyer() { return MakeSavingBuyer(1); }
std::unique_ptr<Bot> MakeSavingBuyer(int copies) { return std::make_unique<BuyerBot>(copies); }

}  // namespace lastline::bots
