// A merger that keeps out of the boss's way: it moves cells off pads whose lane the boss has
// marked and buys onto a pad whose lane is clear.
#include "app/bots/Bots.h"
#include "app/bots/ClearPads.h"

namespace lastline::bots {

namespace {

class DodgerBot : public Bot {
 public:
  std::optional<std::string> Act(const Screen& screen) override {
    if (auto away = OffMarkedLanes(screen)) return away;
    return merger_->Act(screen);
  }

 private:
  std::unique_ptr<Bot> merger_ = MakeMerger();
};

}  // namespace

std::unique_ptr<Bot> MakeDodger() { return std::make_unique<DodgerBot>(); }

}  // namespace lastline::bots
