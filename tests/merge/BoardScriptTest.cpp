// The board's script commands: each goes through the pointer path over the frames a finger takes,
// and a target missing at its time is an error line while the script goes on.
#include <gtest/gtest.h>

#include <sstream>

#include "app/BoardCommands.h"
#include "tests/merge/BoardFixture.h"

namespace {

using boardtest::Board;
using boardtest::Placed;

// Each test gets a new board and a new driver, so the script's clock and the log start afresh.
// Read must come before the first Frame.
class BoardScript : public ::testing::Test {
 protected:
  /// Reads the script; the commands' times count from the board's first frame.
  void Read(const std::string& text) {
    // The commands have to be known before reading, since their arguments are checked while the
    // lines are read.
    lastline::AddBoardCommands(driver);
    std::istringstream in(text);
    problems = driver.Read(in, "play.txt");
  }
  /// One frame as the session runs it: the script's due input, then the step.
  void Frame() {
    // Feeding comes before the step so that input due now is delivered in this very frame; the
    // other way round it would arrive a frame late.
    driver.Feed(board.World());
    board.Step();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Keeps only lines that begin with the script's prefix, so ordinary game lines in the log do not
  // count as errors.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const std::string& line : board.Logged())
      if (line.rfind("script: ", 0) == 0) errors.push_back(line);
    return errors;
  }

  Board board;
  lastline::ScriptDriver driver;
  std::vector<std::string> problems;
};

TEST_F(BoardScript, BadLinesAreRefusedWhenTheScriptIsRead) {
  for (const char* line : {"0 buy", "0 buy x", "0 buy -1", "0 select-pad", "0 drag-cell 0", "0 drag-cell 0 cell",
                           "0 drag-cell 0 pad x", "0 drag-cell 0 sky", "0 drag-cell 0 trash 1", "0 drag-cell a none"}) {
    // A new driver for every line, so the single expected problem can only come from that line.
    lastline::ScriptDriver fresh;
    lastline::AddBoardCommands(fresh);
    std::istringstream in(line);
    EXPECT_EQ(fresh.Read(in, "play.txt").size(), 1u) << line;
  }
}

// The first two commands are due in the same frame and must act in script order, or the bow would
// land on pad 0. The second purchase is due at 0.05 s, three frames later, so five frames cover
// it. Both cells have grade 1, so the older bow holds slot 0.
TEST_F(BoardScript, BuyAndSelectPadPressTheButtonAndThePad) {
  Read("0 select-pad 1\n0 buy 1\n0.05 buy 0\n");
  ASSERT_TRUE(problems.empty());
  Frames(5);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/bow1", 1, 0}, {"data/sword1", 1, 1}}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BoardScript, ADragPressesMovesForTwoFramesAndReleasesInTheThird) {
  board.Place("data/sword1", 0);
  board.Place("data/bow1", 1);
  Read("0 drag-cell 0 pad 1\n");
  TrashCan& can = *board.Spawner().trashCan;
  Frame();  // the press
  // Placing the bow left pad 1 selected; the press on the cell of pad 0 has switched the selection
  // back.
  EXPECT_EQ(board.Pads().SelectPadIdx(), 0);
  EXPECT_FALSE(can.Object().ActiveSelf());
  Frame();  // the first move begins the drag
  EXPECT_TRUE(can.Object().ActiveSelf());
  Frame();
  EXPECT_TRUE(can.Object().ActiveSelf());
  EXPECT_EQ(board.CellAt(0).PadIndex(), 0);
  Frame();  // the release
  EXPECT_FALSE(can.Object().ActiveSelf());
  // Within a grade the slot follows the board's order, not the arrival on the pad: the sword was
  // bought first and takes slot 0 from the bow.
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword1", 1, 0}, {"data/bow1", 1, 1}}));
  EXPECT_TRUE(driver.Finished());
}

TEST_F(BoardScript, EachDragTargetIsReached) {
  board.Place("data/sword1", 0);
  board.Place("data/sword1", 1);
  board.Place("data/bow1", 1);
  // The drags start 0.1 s, or six frames, apart and take four frames each, so one is over before
  // the next begins. Indices are looked up when a command is due: the merge removes both swords
  // and appends the new one, so cell 1 in the last command is the merged sword.
  Read("0 drag-cell 2 none\n0.1 drag-cell 2 cell 2\n0.2 drag-cell 0 cell 1\n0.3 drag-cell 1 trash\n");
  ASSERT_TRUE(problems.empty());
  board.NewSounds();
  Frames(6);
  EXPECT_EQ(board.NewSounds(), (std::vector<std::string>{"Catch", "CatchCancel"}));  // released over nothing
  Frames(6);
  // A cell dropped on itself plays the cancel sound twice, once more than a release over nothing.
  EXPECT_EQ(board.NewSounds(), (std::vector<std::string>{"Catch", "CatchCancel", "CatchCancel"}));  // onto itself
  Frames(6);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/bow1", 1, 1}, {"data/sword2", 1, 0}}));
  Frames(6);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/bow1", 1, 0}}));
  EXPECT_TRUE(Errors().empty());
}

// Five commands fail in one frame and are reported in script order. The last one, due at 0.1 s,
// shows that the driver still runs afterwards, and the only cell has not moved although two of the
// failed drags named it as their source.
TEST_F(BoardScript, AMissingTargetIsAnErrorLineAndTheScriptGoesOn) {
  board.Place("data/sword1", 0);
  Read("0 buy 7\n0 select-pad 2\n0 drag-cell 3 none\n0 drag-cell 0 cell 5\n0 drag-cell 0 pad 9\n0.1 select-pad 1\n");
  ASSERT_TRUE(problems.empty());
  Frames(10);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"script: buy: no purchase button 7", "script: select-pad: no pad 2",
                                                "script: drag-cell: no cell 3", "script: drag-cell: no cell 5",
                                                "script: drag-cell: no pad 9"}));
  EXPECT_EQ(board.Pads().SelectPadIdx(), 1);
  EXPECT_EQ(board.Cells(), (std::vector<Placed>{{"data/sword1", 0, 0}}));
}

TEST_F(BoardScript, PressTakesAnAuthoredIdAsWellAsAPath) {
  Read("0 press restart\n0.1 press Canvas/Restart\n");
  Frames(10);
  // One start comes from the board's construction and one from each of the two presses.
  EXPECT_EQ(std::count(board.Logged().begin(), board.Logged().end(), "Game Start"), 3);
}

}  // namespace
