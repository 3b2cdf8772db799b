// What the screen reader shows a bot, held against what the game itself shows on the stage
// fixture: the labels, the buttons, the board event of the trace, the boss's indicators and the
// field's lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/sim/ScreenReader.h"
#include "tests/merge/BoardFixture.h"
#include "tests/support/TracedEvents.h"

namespace {

using boardtest::Board;
using lastline::ScreenReader;
using lastline::bots::Screen;

std::vector<std::string> Bar(const Screen& screen) {
  std::vector<std::string> shown;
  for (auto& b : screen.buttons)
    shown.push_back(std::string(b.record) + " " + std::to_string(b.price) + (b.enabled ? " on" : " off"));
  return shown;
}

PlayerField& FieldOf(Board& board) { return *board.World().FindFirst<PlayerField>(); }

TEST(ScreenReader, ShowsThePurseTheClockTheBarThePadsAndTheField) {
  Board board(25);
  ScreenReader reader(board.World());
  const Screen& screen = reader.Read();
  EXPECT_EQ(screen.money, 25);
  EXPECT_EQ(std::to_string(*screen.money), board.Purse().moneyText->text->text);
  EXPECT_EQ(screen.clock, 9);  // of 10 s, truncated after the first frame
  EXPECT_EQ(Bar(screen), (std::vector<std::string>{"data/sword1 10 on", "data/bow1 12 on", "data/unit 10 on"}));
  EXPECT_EQ(screen.padCount, 2);
  EXPECT_EQ(screen.padSlots, 4);
  EXPECT_EQ(screen.selectedPad, 0);
  EXPECT_TRUE(screen.cells.empty());
  EXPECT_EQ(screen.markedLanes, std::vector<bool>(2, false));
  EXPECT_EQ(screen.fieldLines, 2);
  EXPECT_EQ(screen.linesStanding, 2);
}

TEST(ScreenReader, ListsTheCellsAndTheSelectedPadAsTheBoardEventDoes) {
  std::stringstream trace;
  Board board(1000, &trace);
  ScreenReader reader(board.World());
  board.Place("data/sword1", 0);
  board.Place("data/bow2", 1);
  board.Place("data/sword1", 1);
  board.Drag(board.BodyOf(2), board.BodyOf(0));  // two swords merge onto pad 0
  const auto events = test::TracedEvents(trace.str(), "board");
  ASSERT_FALSE(events.empty());
  const nlohmann::json& shown = events.back();
  const Screen& screen = reader.Read();
  EXPECT_EQ(screen.selectedPad, shown["selected"]);
  ASSERT_EQ(screen.cells.size(), shown["cells"].size());
  ASSERT_EQ(screen.cells.size(), 2u);
  for (std::size_t i = 0; i < screen.cells.size(); ++i) {
    const nlohmann::json& cell = shown["cells"][i];
    EXPECT_EQ(screen.cells[i].record, cell["record"].get<std::string>()) << i;
    EXPECT_EQ(screen.cells[i].grade, cell["grade"]) << i;
    EXPECT_EQ(screen.cells[i].pad, cell["pad"]) << i;
    EXPECT_EQ(screen.cells[i].slot, cell["slot"]) << i;
  }
  EXPECT_EQ(screen.cells[1].record, "data/sword2");
}

TEST(ScreenReader, ShowsTheBarOffWhileTheSelectedPadIsFull) {
  Board board(1000);
  ScreenReader reader(board.World());
  for (int i = 0; i < 4; ++i) board.Place("data/unit", 1);
  board.Step();  // the buttons switch in their own step
  EXPECT_EQ(reader.Read().selectedPad, 1);
  EXPECT_EQ(Bar(reader.Read()), (std::vector<std::string>{"data/sword1 10 off", "data/bow1 12 off", "data/unit 10 off"}));
  board.Pads().SelectPad(0);
  board.Step();
  EXPECT_EQ(Bar(reader.Read())[0], "data/sword1 10 on");
}

TEST(ScreenReader, MarksTheLanesAShownIndicatorReachesAcross) {
  // The fixture's lanes stand at x = -3 and x = 3 with no spread; its one target position has a
  // circle and a rectangle one unit wide before their scale.
  struct Case {
    const char* what;
    float x;
    RangeShape shape;
    float width;
    std::vector<bool> marked;
  };
  for (const Case& c : std::vector<Case>{
           {"over lane 0", -3, RangeShape::Rect, 2, {true, false}},
           {"between the lanes", 0, RangeShape::Circle, 2, {false, false}},
           {"just reaching lane 1", 2, RangeShape::Circle, 2, {false, true}},
           {"across the field", 0, RangeShape::Rect, 10, {true, true}},
       }) {
    Board board;
    ScreenReader reader(board.World());
    TargetPosition& position = *board.World().FindFirst<TargetPosition>();
    position.Object().SetPosition({c.x, 1, 0});
    position.OnGizmo(c.shape, {c.width, 1, 0});
    EXPECT_EQ(reader.Read().markedLanes, c.marked) << c.what;
    position.OffAllGizmo();
    EXPECT_EQ(reader.Read().markedLanes, std::vector<bool>(2, false)) << c.what;
  }
}

TEST(ScreenReader, CountsTheLinesStandingAsTheyCollapse) {
  Board board;
  ScreenReader reader(board.World());
  FieldOf(board).GetDamage(60);  // through the first threshold (half the health)
  EXPECT_EQ(reader.Read().fieldLines, 2);
  EXPECT_EQ(reader.Read().linesStanding, 1);
  FieldOf(board).GetDamage(40);
  EXPECT_EQ(reader.Read().linesStanding, 0);
}

}  // namespace
