// --script files: every line checked up front, then commands fed through the pointer path on time.
#include <gtest/gtest.h>
#include <sstream>

#include <fmt/format.h>

#include "app/ScriptDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerInput.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using Calls = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// The name given here stands in for a file name and begins each reported problem, as in
// "play.txt:2:".
std::vector<std::string> ReadScript(lastline::ScriptDriver& driver, const std::string& text) {
  std::istringstream in(text);
  return driver.Read(in, "play.txt");
}

TEST(UiScript, EveryBadLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"soon press Canvas/Restart", "play.txt:2: \"soon\" is not a time in seconds"},
      {"-1 press Canvas/Restart", "play.txt:2: \"-1\" is not a time in seconds"},
      {"1.5", "play.txt:2: a command must follow the time"},
      {"1 jump", "play.txt:2: unknown command \"jump\""},
      {"1 pointer down 10", "play.txt:2: expected pointer down|move|up X Y"},
      {"1 pointer sideways 10 20", "play.txt:2: unknown pointer action \"sideways\" (expected down, move or up)"},
      {"1 pointer move 10 north", "play.txt:2: \"north\" is not a number"},
      {"1 touch left", "play.txt:2: expected touch down|up"},
      {"1 press", "play.txt:2: expected press OBJECT-ID-OR-PATH"},
      {"\xEF\xBB\xBF" "1 touch down", R"(play.txt:2: "\uFEFF1" is not a time in seconds)"},
      {"1 \xEF\xBB\xBFtouch down", R"(play.txt:2: unknown command "\uFEFFtouch")"},
  };
  for (const Case& c : cases) {
    lastline::ScriptDriver driver;
    // The comment puts the tested line at number 2, so comments must count as lines. The valid
    // command after it must add no problem of its own.
    EXPECT_EQ(ReadScript(driver, std::string("# a comment first\n") + c.line + "\n0 touch down\n"),
              (std::vector<std::string>{c.message}));
  }
}

TEST(UiScript, TooManyCommandsDueInOneFrameAreRefusedWhenRead) {
  auto lines = [](int count, double step) {
    std::string text;
    for (int i = 0; i < count; ++i) text += fmt::format("{:.4f} press Canvas/Restart\n", 1 + i * step);
    return text;
  };
  struct Case {
    std::string script;
    std::vector<std::string> problems;
  } cases[] = {
      {lines(lastline::ScriptDriver::kMaxCommandsPerFrame, 0), {}},
      {lines(lastline::ScriptDriver::kMaxCommandsPerFrame + 1, 0),
       {"play.txt:33: more than 32 commands are due within a third of a second (from 1 s on), which one frame would have to run"}},
      {lines(lastline::ScriptDriver::kMaxCommandsPerFrame + 1, 0.001), {"play.txt:33: more than 32 commands are due within "
                                                                        "a third of a second (from 1 s on), which one frame would have to run"}},
      {lines(1000, 0.011), {}},  // a press every 11 ms: thirty-one at most in any third of a second
  };
  for (const Case& c : cases) {
    lastline::ScriptDriver driver;
    EXPECT_EQ(ReadScript(driver, c.script), c.problems) << c.script.substr(0, 60);
  }
}

TEST(UiScript, AllProblemsAreCollectedAndNothingRuns) {
  lastline::ScriptDriver driver;
  auto problems = ReadScript(driver, "0 touch down\n\n   # indented comment\n2 fly\n3 touch up # trailing comment\nx y\n");
  EXPECT_EQ(problems, (std::vector<std::string>{"play.txt:4: unknown command \"fly\"", "play.txt:6: \"x\" is not a time in seconds"}));
  ll::World world;
  // The valid "0 touch down" would be due in this very frame, so a touch count of 0 shows that one
  // bad line holds back the whole script.
  driver.Feed(world);
  world.Step(kFrame);
  EXPECT_EQ(world.Get<ll::PointerInput>().TouchCount(), 0);
}

TEST(UiScript, MissingFileIsAProblem) {
  lastline::ScriptDriver driver;
  auto problems = driver.Load("/nonexistent/play.txt");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("cannot open"), std::string::npos);
}

// A small scene for scripts to act on: a button at Canvas/Hud/Restart, a draggable Cell centred on
// (50, 950) and a drop target Pad centred on (600, 1000).
class UiScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is shared by all tests in the process, so calls left by an earlier one would
    // spoil the comparison.
    uitest::Calls().clear();
    auto& canvas = world.CreateObject("Canvas");
    auto& hud = world.CreateObject("Hud", &canvas);
    restart = &uitest::Element(world, "Restart", {{400, 400}, {600, 500}}, &hud).AddComponent<ll::Button>();
    restart->onClick.AddListener(restart, [this] { clickedAt.push_back(world.Time().frame); });
    uitest::Element(world, "Cell", {{0, 900}, {100, 1000}}).AddComponent<uitest::Draggable>();
    uitest::Element(world, "Pad", {{500, 900}, {700, 1100}}).AddComponent<uitest::DropCatcher>();
  }
  // Feeds the driver before each of `frames` frames, as the headless runner does.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      driver.Feed(world);
      world.Step(kFrame);
    }
  }
  ll::World world;
  lastline::ScriptDriver driver;
  ll::Button* restart = nullptr;
  std::vector<std::int64_t> clickedAt;
};

TEST_F(UiScriptRun, PressClicksTheNamedObjectWhenItsTimeComes) {
  // The times are out of order on purpose, and the unknown object passes reading: whether it
  // exists is only found out when the press runs.
  ASSERT_TRUE(ReadScript(driver, "0.5 press Canvas/Hud/Restart\n0.1 press Restart\n1 press Canvas/Nothing\n").empty());
  std::vector<std::string> errors;
  // The sink takes messages of every level, so the comparison below also requires that nothing
  // else was logged.
  world.GetLog().AddSink([&](ll::LogLevel, std::string_view m) { errors.emplace_back(m); });
  Run(70);
  // Sorted by time: the bare name at 0.1 s (frame 7 starts at 6/60 s), the path at 0.5 s (frame 31).
  EXPECT_EQ(clickedAt, (std::vector<std::int64_t>{7, 31}));
  EXPECT_EQ(errors, (std::vector<std::string>{"script: press: no object \"Canvas/Nothing\""}));
  // A press that found no object still counts as done.
  EXPECT_TRUE(driver.Finished());
}

TEST_F(UiScriptRun, PointerCommandsDragAndTouchCommandsCountFingers) {
  ASSERT_TRUE(ReadScript(driver, R"(0 touch down
0 pointer down 50 950
0.05 pointer move 300 950
0.1 pointer move 600 1000
0.15 pointer up 600 1000
0.2 touch up
)").empty());
  // The extra finger must not press anything: it avoids a corner that an element covers.
  uitest::Element(world, "Corner", {{0, 0}, {100, 100}}).AddComponent<uitest::DownCatcher>();
  Run(1);
  // Both the touch command and the pointer command are due at 0 s, so after one frame two fingers
  // are down.
  EXPECT_EQ(world.Get<ll::PointerInput>().TouchCount(), 2);
  Run(20);
  EXPECT_EQ(world.Get<ll::PointerInput>().TouchCount(), 0);
  // Each of the two moves gives one drag, and the drop is heard before the drag's end. A press on
  // Corner by the extra finger would add an entry here.
  EXPECT_EQ(uitest::Calls(), (Calls{"begin Cell", "drag Cell", "drag Cell", "drop Pad Cell", "end Cell"}));
}

TEST_F(UiScriptRun, TheGameAddsItsOwnCheckedCommands) {
  std::vector<std::string> bought;
  // The first function checks the arguments while the script is read: an empty string accepts
  // them, and any other text becomes the problem, with file and line put before it. The second
  // runs when the command is due.
  driver.AddCommand("buy", {[](const lastline::ScriptArgs& args) {
                              return args.size() == 1 && args[0].find_first_not_of("0123456789") == std::string::npos
                                         ? std::string()
                                         : std::string("expected buy I");
                            },
                            [&](ll::World&, const lastline::ScriptArgs& args) { bought.push_back(args[0]); }});
  EXPECT_EQ(ReadScript(driver, "0 buy two\n"), (std::vector<std::string>{"play.txt:1: expected buy I"}));
  ASSERT_TRUE(ReadScript(driver, "0 buy 2\n0 buy 0\n").empty());
  Run(1);
  // Commands due at the same time keep the order of the script, here 2 before 0.
  EXPECT_EQ(bought, (std::vector<std::string>{"2", "0"}));
}

TEST_F(UiScriptRun, AddedCommandsRunOnTimeAfterTheOnesAlreadyDue) {
  std::vector<std::string> said;
  driver.AddCommand("say", {[](const lastline::ScriptArgs& args) { return args.size() == 1 ? "" : "expected say WORD"; },
                            [&](ll::World& w, const lastline::ScriptArgs& args) {
                              // Feed runs before Step, so this is the number of frames already
                              // finished: 6 at 0.1 s. A click due at the same time is heard during
                              // the step and notes frame 7.
                              said.push_back(args[0] + "@" + std::to_string(w.Time().frame));
                            }});
  ASSERT_TRUE(ReadScript(driver, "0.1 say read\n0.5 say late\n").empty());
  // Add returns the bare problem, with no file or line before it, and an empty string when the
  // command was accepted.
  EXPECT_EQ(driver.Add(0.1, "say added"), "");
  EXPECT_EQ(driver.Add(0.2, "say between"), "");
  // Neither refused command may be queued: the list below has no entry for 0.3 s.
  EXPECT_EQ(driver.Add(0.3, "shout"), "unknown command \"shout\"");
  EXPECT_EQ(driver.Add(0.3, "say two words"), "expected say WORD");
  Run(40);
  // Fed before the frame that starts at its time: after 6 frames (0.1 s), 12 and 30.
  EXPECT_EQ(said, (std::vector<std::string>{"read@6", "added@6", "between@12", "late@30"}));
  EXPECT_TRUE(driver.Finished());
}

}  // namespace
