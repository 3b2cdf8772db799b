// How a bot's answers become timed input: each after a reaction drawn around the sweep's mean from
// the run's seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/BoardCommands.h"
#include "app/sim/BotDriver.h"

namespace {

class AlwaysBuys : public lastline::bots::Bot {
 public:
  std::optional<std::string> Act(const lastline::bots::Screen&) override { return "buy 0"; }
};

// The reactions to a look a second for `looks` seconds, as the recorded input shows them. A bot
// still busy with its last input does not look.
std::vector<double> Reactions(double mean, std::uint64_t seed, int looks = 200) {
  AlwaysBuys bot;
  lastline::ScriptDriver script;
  lastline::AddBoardCommands(script);
  std::ostringstream record;
  lastline::BotDriver driver(bot, script, mean, seed, 1.0 / 60, &record);
  lastline::bots::Screen screen;
  std::vector<double> looked;
  for (int look = 0; look < looks; ++look) {
    screen.time = look;
    const int before = driver.Inputs();
    driver.BeforeFrame(screen);
    if (driver.Inputs() > before) looked.push_back(look);
  }
  std::vector<double> reactions;
  std::istringstream lines(record.str());
  double at = 0;
  std::string command;
  while (lines >> at && std::getline(lines, command)) {
    EXPECT_EQ(command, " buy 0");
    if (reactions.size() < looked.size()) reactions.push_back(at - looked[reactions.size()]);
  }
  EXPECT_EQ(reactions.size(), looked.size());
  EXPECT_GT(reactions.size(), static_cast<std::size_t>(looks) * 9 / 10);
  return reactions;
}

TEST(BotDriver, DrawsEachReactionAroundTheMeanFromTheSeed) {
  const std::vector<double> drawn = Reactions(0.6, 3);
  double sum = 0, least = drawn[0], most = drawn[0];
  for (double r : drawn) {
    sum += r;
    least = std::min(least, r);
    most = std::max(most, r);
  }
  EXPECT_NEAR(sum / static_cast<double>(drawn.size()), 0.6, 0.025);
  EXPECT_GT(least, 0.12);   // nobody reacts at once …
  EXPECT_LT(least, 0.45);   // … but some reactions are quick
  EXPECT_GT(most, 0.8);     // and some slow
  EXPECT_LT(most, 1.8);
  EXPECT_EQ(Reactions(0.6, 3), drawn) << "the same seed, the same reactions";
  EXPECT_NE(Reactions(0.6, 4), drawn);
  EXPECT_EQ(Reactions(0, 3), std::vector<double>(200, 0.0)) << "no reaction asked for, none drawn";
}

}  // namespace
