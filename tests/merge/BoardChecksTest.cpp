// `check` on the board: the grid's limits, the selected pad, a lane per pad, a cell template per
// reachable grade, grade chains that end, and an icon per unit type.
#include <gtest/gtest.h>

#include <functional>

#include "app/Session.h"
#include "tests/support/TempContent.h"

namespace {

// A runner's scene with two pads, two lanes and cell templates for grades 1 and 2; the cases
// change one piece of it at a time.
struct Board {
  // The strings are pieces of JSON that Files() pastes in as they are, so a case can put in a
  // value of any type; a reference needs its own quotes, as in "u1" with them.
  std::string grid = R"({"kind": "MergeGridData", "Colume": 3, "CellCount": 6, "CellSize": 100})";
  // Pads are counted from 0, so with two pads 1 is the last valid index and 2 the first invalid
  // one.
  std::string selectPadIdx = "1";
  std::string lanes = R"(["#l0", "#l1"])";
  // The position in this list is the grade. Grades start at 1 here, so the null at position 0 is
  // no mistake.
  std::string cellFabs = R"([null, "cell", "cell"])";
  std::string nextOfGrade2 = "null";
  std::string icons = R"([{"entityType": "Sword", "icon": "dot"}, {"entityType": "Bow", "icon": "dot"},
                          {"entityType": "Spear", "icon": "dot"}])";

  // The stage lists only u1; u2 is reached through its nextGradeEntityData. That makes 1 and 2 the
  // reachable grades, and both need a cell template.
  std::map<std::string, std::string> Files() const {
    return {
        {"grid.json", grid},
        {"u1.json", R"({"kind": "EntityData", "cellGrade": 1, "nextGradeEntityData": "u2"})"},
        {"u2.json", R"({"kind": "EntityData", "cellGrade": 2, "nextGradeEntityData": )" + nextOfGrade2 + "}"},
        {"stages.json", R"({"kind": "StageEntityData", "stageInfos": [{"Stage": 1, "entityDatas": ["u1"]}]})"},
        {"cell.json", R"({"kind": "Template", "components": [{"type": "Cell"}]})"},
        {"dot.json", R"({"kind": "Sprite", "shape": "circle", "size": [8, 8]})"},
        {"icons.json", R"({"kind": "EntityIconData", "entityIconInfos": )" + icons + "}"},
        {"scene.json", R"({"kind": "Scene", "objects": [
          {"name": "Runner", "components": [{"type": "StageRunner", "stageEntityData": "stages", "mergeGridData": "grid",
            "cellPads": "#pads", "playerEntitySpawner": "#units", "cellSpawner": "#cells"}]},
          {"name": "Pads", "id": "pads", "components": [{"type": "CellPads", "cellPads": ["#p0", "#p1"],
            "selectPadIdx": )" + selectPadIdx + R"(}]},
          {"name": "P0", "id": "p0", "components": [{"type": "CellPad"}]},
          {"name": "P1", "id": "p1", "components": [{"type": "CellPad"}]},
          {"name": "Units", "id": "units", "components": [{"type": "EntitySpawner", "spawnPoints": )" + lanes + R"(}]},
          {"name": "L0", "id": "l0"}, {"name": "L1", "id": "l1"},
          {"name": "Cells", "id": "cells", "components": [{"type": "CellSpawner", "cellFabs": )" + cellFabs + R"(}]}]})"},
    };
  }
};

// These pointers count the scene's objects from 0: Runner, Pads, P0, P1, Units, L0, L1, Cells.
// Adding or moving an object in Files() shifts them, and the expected pointers below must follow.
const std::string kPads = "/objects/1/components/0/";
const std::string kCells = "/objects/7/components/0/";

// `message` may be just a part of the reported text, as in "the selected pad -1".
struct Case {
  const char* what;
  std::function<void(Board&)> change;
  bool warning;
  std::string file, pointer, message;
};

TEST(BoardChecks, EachMistakeIsReportedAtItsFileAndField) {
  // The file named is where the mistake can be mended. A grade past the end of cellFabs is
  // reported at the unit that has it, u2.json, while a null inside the list is reported at the
  // list in the scene. With two templates the list covers grades 0 to 1, so grade 2 is the first
  // without one.
  const std::vector<Case> cases = {
      {"no column", [](Board& b) { b.grid = R"({"kind": "MergeGridData", "Colume": 0, "CellCount": 6})"; }, false,
       "grid.json", "/Colume", "must be at least 1"},
      {"no slot", [](Board& b) { b.grid = R"({"kind": "MergeGridData", "Colume": 3, "CellCount": 0})"; }, false,
       "grid.json", "/CellCount", "must be at least 1"},
      // std::string: assigning a one-letter literal trips a false -Wrestrict in GCC 12.
      {"selected pad past the end", [](Board& b) { b.selectPadIdx = std::string("2"); }, false, "scene.json",
       kPads + "selectPadIdx", "the selected pad 2 is not one of the set's 2 pads"},
      {"selected pad below 0", [](Board& b) { b.selectPadIdx = "-1"; }, false, "scene.json", kPads + "selectPadIdx",
       "the selected pad -1"},
      {"a pad without a lane", [](Board& b) { b.lanes = R"(["#l0"])"; }, false, "scene.json", kPads + "cellPads",
       "2 pads, but the player's unit spawner has 1 lanes"},
      {"a reachable grade beyond the templates", [](Board& b) { b.cellFabs = R"([null, "cell"])"; }, false, "u2.json",
       "/cellGrade", "no cell template for grade 2: the cell spawner's cellFabs in scene.json has grades 0 to 1"},
      {"a template left out", [](Board& b) { b.cellFabs = R"([null, null, "cell"])"; }, false, "scene.json",
       kCells + "cellFabs", "no cell template for grade 1"},
      {"a chain that loops", [](Board& b) { b.nextOfGrade2 = R"("u1")"; }, true, "u1.json", "/nextGradeEntityData",
       "comes back here (u1 -> u2 -> u1)"},
      {"a type without an icon", [](Board& b) { b.icons = R"([{"entityType": "Sword", "icon": "dot"}])"; }, true,
       "icons.json", "/entityIconInfos", "no icon for Spear"},
  };
  for (const Case& c : cases) {
    // A new board for each case, so that one case's change does not leak into the next.
    Board board;
    c.change(board);
    test::TempDir dir;
    ll::ContentErrors errors;
    test::LoadFiles(dir, board.Files(), errors);
    // Severity is part of the expectation: the looping chain and the missing icon must be
    // warnings, the others errors.
    const bool found = c.warning ? test::HasWarning(errors, c.file, c.pointer, c.message)
                                 : test::HasError(errors, c.file, c.pointer, c.message);
    EXPECT_TRUE(found) << c.what << ": expected " << c.file << ":" << c.pointer << " \"" << c.message << "\", got"
                       << test::Listed(errors);
  }
}

TEST(BoardChecks, AGradeThatCannotBeReadIsOneErrorInItsOwnFile) {
  // Left at its default after the error, the grade must not bring a second, misleading one.
  Board board;
  auto files = board.Files();
  // 1e38 is a valid JSON number but far too large for an int, so reading the field fails while the
  // rest of the record stays usable.
  files["u1.json"] = R"({"kind": "EntityData", "cellGrade": 1e38, "nextGradeEntityData": "u2"})";
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, files, errors);
  // Reports are picked by the word "grade" in the message or by the field's pointer, so a second
  // complaint is caught even if it lands in another file. Unrelated reports about this reduced
  // content are left out.
  std::vector<std::string> aboutGrades;
  for (auto& e : errors.All())
    if (e.message.find("grade") != std::string::npos || e.pointer == "/cellGrade") aboutGrades.push_back(e.ToString());
  EXPECT_EQ(aboutGrades, (std::vector<std::string>{"u1.json:/cellGrade: expected an integer, got the number 1e+38"}));
}

// The stage here has no field data and no waves, which are errors of their own, so the test cannot
// ask for an empty list. It checks instead that no report touches the files, fields or words of
// the board checks.
TEST(BoardChecks, ASoundBoardRaisesNoneOfThem) {
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, Board().Files(), errors);
  for (auto& e : errors.All()) {
    EXPECT_NE(e.file, "grid.json") << e.ToString();
    EXPECT_NE(e.file, "icons.json") << e.ToString();
    EXPECT_EQ(e.pointer.find("selectPadIdx"), std::string::npos) << e.ToString();
    EXPECT_EQ(e.pointer.find("cellFabs"), std::string::npos) << e.ToString();
    EXPECT_EQ(e.message.find("lanes"), std::string::npos) << e.ToString();
    EXPECT_EQ(e.message.find("comes back"), std::string::npos) << e.ToString();
  }
}

// Warnings fail this test too, so shipped content may not contain even a looping grade chain or a
// type without an icon.
TEST(BoardChecks, TheShippedContentPassesEveryCheck) {
  ll::ContentErrors errors;
  lastline::LoadContent(LASTLINE_SHIPPED_CONTENT, errors);
  EXPECT_TRUE(errors.All().empty()) << test::Listed(errors);
}

}  // namespace
