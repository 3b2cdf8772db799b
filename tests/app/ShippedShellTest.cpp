// The shipped game around its stages: the tutorial on first play, --skip-tutorial, and the way to
// the title scene and back.
#include <gtest/gtest.h>

#include <sstream>

#include "Scripts/Managers/StageRunner.h"
#include "Scripts/Managers/TimeScaleManager.h"
#include "Scripts/SessionTimeEvent.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "tests/support/TempContent.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class ShippedGame {
 public:
  // Open may give null, and a constructor cannot use ASSERT. Each test therefore checks `session`
  // before calling anything else here, since World() dereferences it.
  explicit ShippedGame(bool skipTutorial) {
    options.content = LASTLINE_SHIPPED_CONTENT;
    options.dataDir = data.Path();
    options.skipTutorial = skipTutorial;
    session = lastline::Session::Open(options, err, trace);
  }
  ll::World& World() { return session->World(); }
  // Looked up afresh on each call, because a change of scene removes the runner: a pointer kept
  // from before would dangle. Null while the title scene is loaded.
  StageRunner* Runner() { return World().FindFirst<StageRunner>(); }
  bool TutorialShown() {
    ll::GameObject* panel = lastline::FindObjectByPath(World(), "Canvas/TutorialPanel");
    return panel && panel->ActiveInHierarchy();
  }
  // A failed ASSERT leaves only this method, not the test that called it. The 0.2 seconds, twelve
  // frames, give the game time to act on the press before the caller looks.
  void Press(const std::string& path) {
    ll::GameObject* object = lastline::FindObjectByPath(World(), path);
    ASSERT_NE(object, nullptr) << path;
    lastline::PressObject(World(), *object);
    Run(0.2);
  }
  // RunFor takes the time to play on to, not a length, hence the sum. It must be the unscaled
  // time: the tutorial sets the time scale to 0, and scaled time would stand still.
  void Run(double seconds) { session->RunFor(World().Time().unscaledTime + seconds, kFrame); }

  // Declared before `session` and so destroyed after it: the session writes to the streams and
  // uses the data folder until it is gone.
  test::TempDir data;
  lastline::Options options;
  std::ostringstream err, trace;
  std::unique_ptr<lastline::Session> session;
};

TEST(ShippedShell, TheTutorialPausesTheFirstPlayInEveryModeUnlessSkipped) {
  for (bool skip : {false, true}) {
    ShippedGame game(skip);
    ASSERT_NE(game.session, nullptr) << game.err.str();
    game.Run(3);
    EXPECT_EQ(game.TutorialShown(), !skip) << "skip " << skip;
    EXPECT_FLOAT_EQ(game.World().Time().timeScale, skip ? 1 : 0) << "skip " << skip;
    EXPECT_EQ(game.Runner()->ingameTimer->timer > 1, skip) << "the fight clock runs only when not paused";
    // Holds in both modes: skipping the tutorial also marks it as shown.
    EXPECT_TRUE(game.Runner()->Progress().ShowTutorial);
  }
}

TEST(ShippedShell, PlayClosesTheTutorialAndTheHelpButtonOpensItAgain) {
  ShippedGame game(false);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  game.Run(0.5);
  game.Press("Canvas/TutorialPanel/Card/Next");
  // With Next pressed once, it is this Back that closes the panel and lets time run again.
  game.Press("Canvas/TutorialPanel/Card/Back");
  EXPECT_FALSE(game.TutorialShown());
  EXPECT_FLOAT_EQ(game.World().Time().timeScale, 1);
  game.Press("Canvas/ShellButtons/Tutorial");
  EXPECT_TRUE(game.TutorialShown());
  EXPECT_FLOAT_EQ(game.World().Time().timeScale, 0);
  ll::GameObject* first = lastline::FindObjectByPath(game.World(), "Canvas/TutorialPanel/Card/Pages/Buy");
  ASSERT_NE(first, nullptr);
  // Next was pressed before the panel closed, so this fails if the panel comes back on the page it
  // was left at. ActiveSelf asks for the page's own flag, apart from its parents.
  EXPECT_TRUE(first->ActiveSelf()) << "reopened at its first page";
}

TEST(ShippedShell, HomeLeadsToTheTitleWhosePlayReturnsToTheStageReached) {
  ShippedGame game(true);
  ASSERT_NE(game.session, nullptr) << game.err.str();
  game.Run(1);
  // Written straight into the progress; the new runner found after the title must read the same 2,
  // so progress has to outlive the scene.
  game.Runner()->Progress().SelectStage = 2;  // as if the first stage had been won
  game.Press("Canvas/ShellButtons/Home");
  EXPECT_EQ(game.Runner(), nullptr) << "the game scene is gone";
  EXPECT_NE(lastline::FindObjectByPath(game.World(), "Canvas/Play"), nullptr);
  game.Press("Canvas/Play");
  ASSERT_NE(game.Runner(), nullptr);
  EXPECT_EQ(game.Runner()->Progress().SelectStage, 2);
  EXPECT_EQ(game.Runner()->stageText->text, "Stage 2");
  EXPECT_FALSE(game.TutorialShown()) << "shown once per run of the app";
  game.Run(0.2);
  // The game scene has now been loaded twice. A second load that left another of these behind
  // would make this 2.
  EXPECT_EQ(game.World().FindAll<SessionTimeEvent>().size(), 1u);
}

}  // namespace
