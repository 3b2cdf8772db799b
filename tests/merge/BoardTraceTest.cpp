// What the board tells the trace: `board` after every redraw and change of pad, `active` when game
// code switches a flag (never while an object is built), `enabled` when a button switches, and
// `spawn` for interface templates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;
using nlohmann::json;

/// The events of one type, in order, from the trace written so far; forgets them.
std::vector<json> Take(std::stringstream& trace, const std::string& type) {
  // Reads the stream to its end, one JSON object per line. Events of other types are thrown away
  // as well, so a test that needs two types from the same stretch cannot call this twice.
  std::vector<json> found;
  for (std::string line; std::getline(trace, line);)
    if (json event = json::parse(line); event["type"] == type) found.push_back(event);
  // Reading to the end leaves the stream in a failed state; unless it is cleared, later trace
  // writes would be lost.
  trace.clear();
  trace.str("");
  return found;
}

TEST(BoardTrace, BuildingTheSceneSwitchesNothingAndTheFirstSelectionShowsItsHighlight) {
  // Declared before the board, so the stream is still alive while the board is destroyed.
  std::stringstream trace;
  Board board(0, &trace);
  std::vector<json> active;  // the board's own: the stage start also hides the skill bar's empty icons
  // Leaves out objects whose path begins with the skill bar's.
  for (const json& event : Take(trace, "active"))
    if (event["object"].get<std::string>().rfind("Canvas/SkillBar/", 0) != 0) active.push_back(event);
  ASSERT_EQ(active.size(), 1u) << testing::PrintToString(active);  // the trash can and the other highlight start hidden, as authored
  EXPECT_EQ(active[0]["object"], "Canvas/Pads/Glow0");
  EXPECT_EQ(active[0]["value"], true);
}

TEST(BoardTrace, EachRedrawAndEachNewSelectionListsTheBoard) {
  std::stringstream trace;
  Board board(1000, &trace);
  board.Place("data/sword1", 0);
  board.Place("data/bow2", 0);
  auto boards = Take(trace, "board");
  // Pad 0 is selected from the start, so each placement adds only the event of its redraw. The
  // trace runs from the scene's creation, so this count also shows that building the board wrote
  // no such event.
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[1]["selected"], 0);
  // Cells are listed in buying order while slots go by grade: the bow of grade 2 takes slot 0 and
  // pushes the older sword to slot 1.
  EXPECT_EQ(boards[1]["cells"], json::parse(R"([{"record": "data/sword1", "grade": 1, "pad": 0, "slot": 1},
                                                {"record": "data/bow2", "grade": 2, "pad": 0, "slot": 0}])"));
  board.Pads().SelectPad(1);
  board.Pads().SelectPad(1);  // no change, no event
  boards = Take(trace, "board");
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(boards[0]["selected"], 1);
  // Emptying the board reports itself; no redraw is requested here.
  board.Spawner().DestroyAll();
  boards = Take(trace, "board");
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(boards[0]["cells"], json::array());
}

// The old highlight goes off before the new one comes on. In the drag, the press on pad 0's cell
// first switches the highlights back, then the can and its shade appear as the drag begins and
// disappear at the release.
TEST(BoardTrace, AHighlightAndTheTrashCanSwitchingAreActiveEvents) {
  std::stringstream trace;
  Board board(1000, &trace);
  board.Place("data/sword1", 0);
  // Discards the switches made by the stage start and the placement.
  Take(trace, "active");
  board.Pads().SelectPad(1);
  std::vector<std::pair<std::string, bool>> switched;
  for (auto& e : Take(trace, "active")) switched.emplace_back(e["object"], e["value"]);
  EXPECT_EQ(switched, (std::vector<std::pair<std::string, bool>>{{"Canvas/Pads/Glow0", false}, {"Canvas/Pads/Glow1", true}}));
  board.Drag(board.BodyOf(0), Board::Nowhere());
  switched.clear();
  for (auto& e : Take(trace, "active")) switched.emplace_back(e["object"], e["value"]);
  EXPECT_EQ(switched, (std::vector<std::pair<std::string, bool>>{{"Canvas/Pads/Glow1", false},
                                                                  {"Canvas/Pads/Glow0", true},
                                                                  {"Canvas/Trash", true},
                                                                  {"Canvas/Shade", true},
                                                                  {"Canvas/Trash", false},
                                                                  {"Canvas/Shade", false}}));
}

TEST(BoardTrace, ButtonsSwitchingAreEnabledEventsOncePerChange) {
  std::stringstream trace;
  Board board(1000, &trace);
  // Four cells fill the four slots of pad 0, so nothing more can be bought for it.
  for (int i = 0; i < 4; ++i) board.Place("data/sword1", 0);
  Take(trace, "enabled");
  board.Step(3);
  auto enabled = Take(trace, "enabled");
  // Three frames ran with the pad full, yet each of the three buttons reports once: the event
  // marks a change, not a state.
  ASSERT_EQ(enabled.size(), 3u);
  for (auto& e : enabled) {
    EXPECT_EQ(e["object"], "Canvas/Bar/Button");
    EXPECT_EQ(e["value"], false);
  }
  // Pad 1 is empty and Place took no money, so the buttons can be used again.
  board.Pads().SelectPad(1);
  board.Step(2);
  enabled = Take(trace, "enabled");
  ASSERT_EQ(enabled.size(), 3u);
  EXPECT_EQ(enabled[0]["value"], true);
}

TEST(BoardTrace, CellsFacesAndButtonsAreSpawnEvents) {
  std::stringstream trace;
  Board board(1000, &trace);
  std::vector<std::string> templates;
  for (auto& e : Take(trace, "spawn")) templates.push_back(e["template"]);
  // Two pads of four slots each.
  EXPECT_EQ(std::count(templates.begin(), templates.end(), "ui/Slot"), 8);
  EXPECT_EQ(std::count(templates.begin(), templates.end(), "ui/Button"), 3);
  EXPECT_EQ(std::count(templates.begin(), templates.end(), "ui/Face"), 2);  // the third unit has no face
  board.Place("data/bow2", 1);
  auto spawned = Take(trace, "spawn");
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[0]["template"], "ui/Cell2");
  EXPECT_EQ(spawned[0]["object"], "Canvas/Cells/Cell2");
  // The spawn event holds the position at creation, before Place redraws: the cell is made right
  // at the first free slot of the selected pad.
  const ll::Vec3 slot = board.Pads().Pad(1)->cellTfs[0]->Object().Position();
  EXPECT_EQ(spawned[0]["position"], json::array({slot.x, slot.y, slot.z}));
  EXPECT_EQ(spawned[1]["template"], "ui/Face");
  // The last Face is the spawned object, the one before it the parent it hangs under.
  EXPECT_EQ(spawned[1]["object"], "Canvas/Cells/Cell2/Body/Face/Face");
}

}  // namespace
