// How a bot's answers become a finger's input: aimed at what the screen showed when the bot
// looked, played a reaction later (drawn around the sweep's mean from the run's seed) as pointer
// events, on the fixture's board.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/BoardCommands.h"
#include "app/sim/BotDriver.h"
#include "app/sim/ScreenReader.h"
#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;

// Answers with its inputs in turn, then with nothing.
class Scripted : public lastline::bots::Bot {
 public:
  explicit Scripted(std::vector<std::string> inputs, bool repeat = false) : inputs_(std::move(inputs)), repeat_(repeat) {}
  std::optional<std::string> Act(const lastline::bots::Screen&) override {
    if (next_ >= inputs_.size()) {
      if (!repeat_) return std::nullopt;
      next_ = 0;
    }
    return inputs_[next_++];
  }

 private:
  std::vector<std::string> inputs_;
  bool repeat_;
  std::size_t next_ = 0;
};

// A bot on the fixture's board, its input fed through a script driver as in a sweep.
struct Driven {
  Board board;
  lastline::ScriptDriver script;
  lastline::ScreenReader reader{board.World()};
  std::ostringstream record;
  std::unique_ptr<lastline::BotDriver> driver;

  Driven(lastline::bots::Bot& bot, double reaction, std::uint64_t seed) : board(1000000) {
    lastline::AddBoardCommands(script);
    driver = std::make_unique<lastline::BotDriver>(bot, board.World(), script, reaction, seed, Board::kFrame, &record);
  }
  void Look() { driver->BeforeFrame(reader.Read()); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      script.Feed(board.World());
      board.Step();
    }
  }
};

struct Recorded {
  double at;
  std::string command;
};

std::vector<Recorded> Lines(const std::string& record) {
  std::vector<Recorded> lines;
  std::istringstream in(record);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Recorded r;
    words >> r.at;
    std::getline(words >> std::ws, r.command);
    lines.push_back(r);
  }
  return lines;
}

// The reactions to a look a second for `looks` seconds, as the recorded presses show them: a
// press falls halfway into the frame it is played in.
std::vector<double> Reactions(double mean, std::uint64_t seed, int looks = 200) {
  Scripted bot({"buy 0"}, true);
  Driven run(bot, mean, seed);
  std::vector<double> lookedAt;
  for (int look = 0; look < looks; ++look) {
    const int before = run.driver->Inputs();
    const double now = run.board.World().Time().unscaledTime;
    run.Look();
    if (run.driver->Inputs() > before) lookedAt.push_back(now);
    run.Frames(60);
  }
  std::vector<double> reactions;
  for (const Recorded& line : Lines(run.record.str()))
    if (line.command.starts_with("pointer down") && reactions.size() < lookedAt.size())
      reactions.push_back(line.at + Board::kFrame / 2 - lookedAt[reactions.size()]);
  EXPECT_EQ(reactions.size(), lookedAt.size());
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
  for (double r : Reactions(0, 3)) EXPECT_NEAR(r, Board::kFrame, 1e-9) << "no reaction asked for: the next frame";
}

TEST(BotDriver, PressesWhereTheBotSawTheButton) {
  Scripted bot({"buy 1"});
  Driven run(bot, 0.3, 1);
  run.Look();
  const std::vector<Recorded> lines = Lines(run.record.str());
  ASSERT_EQ(lines.size(), 2u) << run.record.str();
  const ll::Rect button = run.board.Bar().Object().Children()[1]->GetComponent<ll::RectTransform>()->ScreenRect();
  for (const Recorded& line : lines) {
    std::istringstream words(line.command);
    std::string pointer, kind;
    float x = 0, y = 0;
    words >> pointer >> kind >> x >> y;
    EXPECT_TRUE(button.Contains({x, y})) << line.command;
  }
  EXPECT_EQ(lines[0].command.substr(0, 12), "pointer down");
  EXPECT_EQ(lines[1].command.substr(0, 10), "pointer up");
  EXPECT_EQ(lines[0].at, lines[1].at) << "a tap: pressed and released in one frame";
  EXPECT_NE(run.record.str().find("# buy 1\n"), std::string::npos) << "the answer stands beside its gesture";
  const int purse = run.board.Purse().Money();
  run.Frames(60);
  EXPECT_EQ(run.board.Cells().size(), 1u);
  EXPECT_LT(run.board.Purse().Money(), purse);
}

TEST(BotDriver, AMergeAimedAtACellThatMovedMeanwhileMisses) {
  // Two swords on two pads; the bot drags the second onto the first. Meanwhile, in one case,
  // the first is dragged away to the other pad by another finger.
  for (bool moved : {false, true}) {
    Scripted bot({"drag-cell 1 cell 0"});
    Driven run(bot, 0.5, 1);
    run.board.Place("data/sword1", 0);
    run.board.Place("data/sword1", 1);
    run.board.Step();
    run.Look();
    if (moved) run.board.Drag(run.board.BodyOf(0), run.board.MarginOf(1));
    run.Frames(120);
    bool merged = false;
    for (auto& cell : run.board.Cells()) merged |= cell.record == "data/sword2";
    EXPECT_EQ(merged, !moved) << (moved ? "moved" : "left alone");
    for (const std::string& line : run.board.Logged()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
  }
}

}  // namespace
