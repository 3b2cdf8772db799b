#include "app/sim/BotDriver.h"

#include <fmt/format.h>

namespace lastline {

namespace {

// A drag releases in the third frame after its press; the bot looks again in the frame after.
constexpr int kDragFrames = 4;
constexpr int kPressFrames = 1;
// The deviation of a reaction's logarithm: most reactions within a third of the mean.
constexpr double kReactionSpread = 0.3;
// The reactions' generator is the seed's second stream; the bot's own choices use the first.
constexpr std::uint64_t kReactionStream = 1;

}  // namespace

BotDriver::BotDriver(bots::Bot& bot, ScriptDriver& script, double reaction, std::uint64_t seed, double dt,
                     std::ostream* record)
    : bot_(bot), script_(script), reaction_(reaction), dt_(dt), hand_(seed, kReactionStream), record_(record) {}

void BotDriver::BeforeFrame(const bots::Screen& screen) {
  const double now = screen.time;
  if (now < freeAt_) return;
  std::optional<std::string> input = bot_.Act(screen);
  if (!input) return;
  const double at = now + hand_.AroundMean(reaction_, kReactionSpread);
  if (std::string wrong = script_.Add(at, *input); !wrong.empty())
    throw std::logic_error(fmt::format("the bot gave \"{}\": {}", *input, wrong));
  ++inputs_;
  // Shortest round-trip digits: the replay reads back the very same times.
  if (record_) *record_ << fmt::format("{} {}\n", at, *input);
  const bool drag = input->starts_with("drag-cell");
  freeAt_ = at + (drag ? kDragFrames : kPressFrames) * dt_;
}

}  // namespace lastline
