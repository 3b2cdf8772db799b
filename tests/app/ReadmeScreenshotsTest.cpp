// The README's pictures: tools/screenshots still finds the moment of each one in its scripted run,
// the main picture's script still reaches its scene at the time its command gives, and the game at
// each moment shows what the picture claims, so a content change that breaks a script fails here
// rather than leaving a false picture behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempContent.h"

namespace {

const std::filesystem::path kSource = LASTLINE_SOURCE;

/// The number written right after the first `prefix` in `text`, if there is one.
std::optional<double> NumberAfter(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + prefix.size();
  const std::size_t to = text.find_first_not_of("0123456789.", from);
  if (to == from) return std::nullopt;
  return std::stod(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
}

std::filesystem::path ShotScript(const std::string& name) { return kSource / "docs/shots" / (name + ".script"); }

/// One script's run as the tool plays it: headless, past the tutorial, at its `# run:` seed.
class ScriptedRun {
 public:
  explicit ScriptedRun(const std::filesystem::path& script) {
    lastline::Options options;
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.dataDir = data_.Path();
    options.trace = true;
    options.skipTutorial = true;
    options.script = script;
    std::ifstream in(options.script);
    std::stringstream text;
    text << in.rdbuf();
    text_ = text.str();
    if (auto seed = NumberAfter(text_, "# run: seed ")) options.seed = static_cast<std::uint64_t>(*seed);
    session_ = lastline::Session::Open(options, err_, trace_);
  }
  bool Opened() const { return session_ != nullptr; }
  std::string Problems() const { return err_.str(); }
  const std::string& Text() const { return text_; }

  /// Plays on to `seconds` of game time and returns every event traced so far.
  std::vector<nlohmann::json> RunTo(double seconds) {
    session_->RunFor(seconds, 1.0 / 60);
    std::vector<nlohmann::json> events;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

 private:
  test::TempDir data_;
  std::string text_;
  std::ostringstream err_, trace_;
  std::unique_ptr<lastline::Session> session_;
};

/// The last value of `field` among events of `type` on `object`, or null.
nlohmann::json LastOf(const std::vector<nlohmann::json>& events, const std::string& type, const std::string& object,
                      const std::string& field) {
  nlohmann::json last;
  for (auto& e : events)
    if (e["type"] == type && e.value("object", "") == object) last = e[field];
  return last;
}

/// The last `board` event (its `cells` in the board's order), or null.
nlohmann::json LastBoard(const std::vector<nlohmann::json>& events) {
  nlohmann::json board;
  for (auto& e : events)
    if (e["type"] == "board") board = e;
  return board;
}

/// How many objects named `name` are on the field: spawned and not yet destroyed.
int Alive(const std::vector<nlohmann::json>& events, const std::string& name) {
  int alive = 0;
  for (auto& e : events)
    if (e.value("object", "") == name) alive += e["type"] == "spawn" ? 1 : e["type"] == "destroy" ? -1 : 0;
  return alive;
}

std::vector<std::string> ScriptErrors(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> errors;
  for (auto& e : events)
    if (e["type"] == "log" && e["message"].get<std::string>().starts_with("script: ")) errors.push_back(e["message"]);
  return errors;
}

class ReadmeScreenshots : public ::testing::Test {
 protected:
  /// The tool is run once for all the pictures; each test reads its moment off what it printed.
  static void SetUpTestSuite() {
    out_ = new test::TempDir;
    tool_ = new test::CommandRun(test::RunCommand((kSource / "tools/screenshots").string() + " --out " +
                                                  out_->Path().string() + " " + LASTLINE_BINARY + " 2>&1"));
  }
  static void TearDownTestSuite() {
    delete tool_;
    delete out_;
  }

  /// The game time at which the tool drew `name`, if it did; the tool goes on past a broken
  /// script, so each picture fails only for its own.
  static std::optional<double> Moment(const std::string& name) {
    auto at = NumberAfter(tool_->output, "/" + name + ".png at ");
    if (!at || std::filesystem::file_size(out_->Path() / (name + ".png")) == 0) return std::nullopt;
    return at;
  }

  static test::TempDir* out_;
  static test::CommandRun* tool_;
};
test::TempDir* ReadmeScreenshots::out_ = nullptr;
test::CommandRun* ReadmeScreenshots::tool_ = nullptr;

TEST_F(ReadmeScreenshots, TheToolDrawsEveryPicture) { EXPECT_EQ(tool_->exitCode, 0) << tool_->output; }

TEST_F(ReadmeScreenshots, TheMergeShowsACellInTheFingerOverItsTwinAndTheDropMerges) {
  std::optional<double> at = Moment("merge");
  ASSERT_TRUE(at) << tool_->output;
  ScriptedRun run(ShotScript("merge"));
  ASSERT_TRUE(run.Opened()) << run.Problems();
  auto events = run.RunTo(*at);
  EXPECT_EQ(LastOf(events, "active", "Canvas/Board/TrashCan", "value"), true);  // shown only while dragging
  nlohmann::json cells = LastBoard(events)["cells"];
  ASSERT_EQ(cells.size(), 2u) << cells;
  EXPECT_EQ(cells[0]["record"], cells[1]["record"]);
  EXPECT_EQ(cells[0]["grade"], cells[1]["grade"]);

  events = run.RunTo(*at + 0.1);
  nlohmann::json after = LastBoard(events)["cells"];
  ASSERT_EQ(after.size(), 1u) << after;
  EXPECT_EQ(after[0]["grade"], cells[0]["grade"].get<int>() + 1);
  EXPECT_EQ(ScriptErrors(events), std::vector<std::string>{});
}

TEST_F(ReadmeScreenshots, TheChargeShowsTheBossInASkillWithItsMarksShown) {
  std::optional<double> at = Moment("charge");
  ASSERT_TRUE(at) << tool_->output;
  ScriptedRun run(ShotScript("charge"));
  ASSERT_TRUE(run.Opened()) << run.Problems();
  auto events = run.RunTo(*at);
  // A boss's body is ROOT/Size/Body; a unit's sits under Size/Facing.
  auto isBossBody = [](const std::string& object) {
    const std::size_t slash = object.find('/');
    return slash != std::string::npos && slash > 0 && object.compare(slash, std::string::npos, "/Size/Body") == 0;
  };
  std::string state;
  std::map<std::string, bool> marks;
  for (auto& e : events) {
    std::string object = e.value("object", "");
    if (e["type"] == "anim" && isBossBody(object)) state = e["state"];
    if (e["type"] == "active" && object.starts_with("AttackPosition/")) marks[object] = e["value"];
  }
  EXPECT_TRUE((std::set<std::string>{"Fire", "Kick", "Horizontal", "Pick", "Special"}.contains(state))) << state;
  EXPECT_TRUE(std::ranges::any_of(marks, [](auto& mark) { return mark.second; }));
  EXPECT_EQ(ScriptErrors(events), std::vector<std::string>{});
}

TEST_F(ReadmeScreenshots, TheWinShowsTheWinToastOnTheFirstStage) {
  std::optional<double> at = Moment("win");
  ASSERT_TRUE(at) << tool_->output;
  ScriptedRun run(ShotScript("win"));
  ASSERT_TRUE(run.Opened()) << run.Problems();
  auto events = run.RunTo(*at);
  EXPECT_EQ(LastOf(events, "label", "Canvas/FloatingTexts/Toast", "text"), "WIN");
  EXPECT_EQ(LastOf(events, "label", "Canvas/TopBar/Stage", "text"), "Stage 1");
  EXPECT_EQ(ScriptErrors(events), std::vector<std::string>{});
}

TEST(ReadmePicture, TheMainPictureShowsTheFightItsCaptionTells) {
  ScriptedRun run(kSource / "docs/screenshot.script");
  ASSERT_TRUE(run.Opened()) << run.Problems();
  std::optional<double> at = NumberAfter(run.Text(), "--seconds ");
  ASSERT_TRUE(at) << "no --seconds in the script's command";
  auto events = run.RunTo(*at);
  EXPECT_EQ(ScriptErrors(events), std::vector<std::string>{});
  EXPECT_GE(Alive(events, "Sword2"), 1) << "a grade-2 swordsman";
  EXPECT_GE(Alive(events, "Spear1"), 1) << "lancers";
  EXPECT_GE(Alive(events, "Arrow1"), 1) << "an arrow in flight";
  EXPECT_TRUE(std::ranges::any_of(events, [&](auto& e) {
    return e["type"] == "damage" && e["object"] == "Demon" && e["time"].template get<double>() > *at - 1;
  })) << "the demon hit in the last second";
  EXPECT_EQ(LastOf(events, "active", "AttackPosition/P0/Circle", "value"), true) << "the targeted strike's mark";
  nlohmann::json board = LastBoard(events);
  ASSERT_FALSE(board.is_null());
  EXPECT_TRUE(std::ranges::any_of(board["cells"], [&](auto& cell) {
    return cell["pad"] == board["selected"] && cell["record"] == "units/Sword1";
  })) << board;
}

}  // namespace
