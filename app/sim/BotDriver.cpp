#include "app/sim/BotDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/BoardGestures.h"

namespace lastline {

namespace {

// The deviation of a reaction's logarithm: most reactions within a third of the mean.
constexpr double kReactionSpread = 0.3;
// The reactions' generator is the seed's second stream; the bot's own choices use the first.
constexpr std::uint64_t kReactionStream = 1;

ScriptArgs Words(const std::string& input) {
  std::istringstream in(input);
  ScriptArgs words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

BotDriver::BotDriver(bots::Bot& bot, ll::World& world, ScriptDriver& script, double reaction, std::uint64_t seed,
                     double dt, std::ostream* record)
    : bot_(bot), world_(world), script_(script), reaction_(reaction), dt_(dt), hand_(seed, kReactionStream),
      record_(record) {}

void BotDriver::BeforeFrame(const bots::Screen& screen) {
  const double now = screen.time;
  if (now < freeAt_) return;
  std::optional<std::string> input = bot_.Act(screen);
  if (!input) return;
  ++inputs_;
  std::string why;
  const std::vector<PointerStep> steps = BoardGesture(world_, Words(*input), why);
  if (steps.empty()) {
    world_.GetLog().Error(fmt::format("bot: {}: {}", *input, why));
    return;
  }
  if (record_) *record_ << "# " << *input << '\n';
  // Whole frames, the first at the earliest in the next one; each step's time falls halfway into
  // its frame, so that the run and its replay meet it in the same frame.
  const int frames = std::max(1, static_cast<int>(std::ceil(hand_.AroundMean(reaction_, kReactionSpread) / dt_)));
  for (const PointerStep& step : steps) {
    const double at = now + (frames + step.frame - 0.5) * dt_;
    const std::string command = PointerCommand(step);
    if (std::string wrong = script_.Add(at, command); !wrong.empty())
      throw std::logic_error(fmt::format("the bot's \"{}\" gave \"{}\": {}", *input, command, wrong));
    // Shortest round-trip digits: the replay reads back the very same times.
    if (record_) *record_ << fmt::format("{} {}\n", at, command);
  }
  freeAt_ = now + (frames + steps.back().frame + 0.5) * dt_;
}

}  // namespace lastline
