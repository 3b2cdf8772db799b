// Never touches the screen: how each stage goes for a player who does nothing.
#include "app/bots/Bots.h"

namespace lastline::bots {

namespace {

class IdleBot : public Bot {
 public:
  std::optional<std::string> Act(const Screen&) override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<Bot> MakeIdle() { return std::make_unique<IdleBot>(); }

}  // namespace lastline::bots
