// The pause controller and the tutorial on the fixture stage: who wins the time scale, when a
// change takes effect, how long scaled waits last, and the tutorial's first-play pause.
#include <gtest/gtest.h>

#include <sstream>

#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/Managers/TimeScaleManager.h"
#include "Scripts/Managers/TutorialManager.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "platform/ui/PointerInput.h"

namespace {

constexpr double kFrame = 0.1;
// Far from every element of the fixture, so a finger here only adds to the touch count.
constexpr ll::Vec2 kEmptySpot{1000, 1800};

/// The fixture stage in a world of its own, with what it logged.
class StageWorld {
 public:
  StageWorld() {
    db = lastline::LoadContent(LASTLINE_FIXTURES "/stage", errors);
    world.SetContent(db.get());
    world.GetLog().AddSink([this](ll::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  /// Loads the scene and runs its first frame; the progress record says whether the tutorial was seen.
  void Begin(bool tutorialSeen = true) {
    world.LiveCopy(*db->Get<RunnerData>("data/progress")).ShowTutorial = tutorialSeen;
    world.InstantiateScene("Stage");
    runner = world.FindFirst<StageRunner>();
    world.Step(kFrame);
  }
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  ll::PointerInput& Input() { return world.Get<ll::PointerInput>(); }
  float Scale() const { return world.Time().timeScale; }
  int Starts() const { return static_cast<int>(std::count(lines.begin(), lines.end(), "Game Start")); }
  bool PanelShown() const { return runner->tutorialManager->tutorialPanel->ActiveSelf(); }
  /// A click on the object through the pointer path, delivered in the next frame.
  void Click(const ll::GameObject& object) {
    lastline::PressObject(world, object);
    world.Step(kFrame);
  }

  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
  StageRunner* runner = nullptr;
  std::vector<std::string> lines;
};

class PausedStage : public ::testing::Test, public StageWorld {
 protected:
  void SetUp() override { ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString(); }
};

TEST_F(PausedStage, PauseWinsOverSlowMotionWhichWinsOverFullSpeed) {
  struct Case {
    bool paused;
    int fingers;
    float scale;
  };
  for (const Case& c : {Case{false, 0, 1}, Case{false, 1, 0.3f}, Case{false, 2, 0.3f}, Case{true, 0, 0},
                        Case{true, 1, 0}, Case{true, 2, 0}}) {
    StageWorld run;
    run.Begin();
    TimeScaleManager::instance->SetIsStop(c.paused);
    for (int finger = 0; finger < c.fingers; ++finger) run.Input().Down(finger + 1, kEmptySpot);
    run.world.Step(kFrame);
    EXPECT_FLOAT_EQ(run.Scale(), c.scale) << "paused " << c.paused << ", fingers " << c.fingers;
    run.world.Step(kFrame);  // the scale written in one frame is the next frame's
    EXPECT_FLOAT_EQ(run.world.Time().delta, static_cast<float>(kFrame) * c.scale);
  }
}

TEST_F(PausedStage, ReleasingTheLastFingerRestoresFullSpeedAtTheNextStep) {
  Begin();
  Input().Down(1, kEmptySpot);
  Input().Down(2, kEmptySpot + ll::Vec2{-50, 0});
  world.Step(kFrame);
  Input().Up(1, kEmptySpot);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(Scale(), 0.3f) << "one finger is still down";
  Input().Up(2, kEmptySpot);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(world.Time().delta, static_cast<float>(kFrame) * 0.3f) << "that frame had begun slowed";
}

TEST_F(PausedStage, AnyOtherSettingOfTheScaleLastsOnlyUntilTheControllersNextStep) {
  Begin();
  world.SetTimeScale(0);  // as the social service does when it covers the game
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(world.Time().delta, 0);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(PausedStage, TheTwoSecondRestartWaitInRealTime) {
  struct Case {
    const char* what;
    int fingers;
    double pausedFor;
    double expected;  // seconds of real time from the end until the next start
  };
  for (const Case& c : {Case{"untouched", 0, 0, 2}, Case{"a finger held throughout", 1, 0, 2 / 0.3},
                        // the frame in which the pause ends began paused
                        Case{"paused for 5 s first", 0, 5, 5 + kFrame + 2}}) {
    StageWorld run;
    run.Begin();
    for (int finger = 0; finger < c.fingers; ++finger) run.Input().Down(finger + 1, kEmptySpot);
    if (c.pausedFor > 0) TimeScaleManager::instance->SetIsStop(true);
    run.world.Step(kFrame);  // the scale is in force from here on
    EntityManager::EndGame(Team::Player);
    run.world.Step(kFrame);  // the runner sees the end and starts waiting
    const double ended = run.world.Time().unscaledTime;
    run.Advance(c.pausedFor);
    TimeScaleManager::instance->SetIsStop(false);
    while (run.Starts() < 2 && run.world.Time().unscaledTime < ended + 30) run.world.Step(kFrame);
    EXPECT_NEAR(run.world.Time().unscaledTime - ended, c.expected, kFrame + 1e-6) << c.what;
  }
}

TEST_F(PausedStage, ScriptTouchesAndPointerPressesSlowTheGame) {
  struct Case {
    const char* script;
    float scale;
  };
  for (const Case& c : {Case{"0 touch down", 0.3f}, Case{"0 touch down\n0.1 touch up", 1},
                        Case{"0 pointer down 1000 1800", 0.3f}, Case{"0 pointer down 1000 1800\n0.1 pointer up 1000 1800", 1}}) {
    StageWorld run;
    run.Begin();
    lastline::ScriptDriver script;
    std::istringstream text(c.script);
    ASSERT_TRUE(script.Read(text, "script").empty());
    for (int frame = 0; frame < 3; ++frame) {
      script.Feed(run.world);
      run.world.Step(kFrame);
    }
    EXPECT_FLOAT_EQ(run.Scale(), c.scale) << c.script;
  }
}

TEST_F(PausedStage, TimeScaleChangesAreTracedOnlyWhenTheValueChanges) {
  std::ostringstream trace;
  world.GetTrace().SetOutput(&trace);
  Begin();
  Input().Down(1, kEmptySpot);
  Advance(0.3);
  Input().Up(1, kEmptySpot);
  Advance(0.3);
  std::vector<std::string> values;
  std::istringstream in(trace.str());
  for (std::string line; std::getline(in, line);)
    if (line.find(R"("type":"timescale")") != std::string::npos) values.push_back(line.substr(line.find("\"value\":")));
  ASSERT_EQ(values.size(), 2u) << trace.str();
  EXPECT_EQ(values[0].substr(0, 11), "\"value\":0.3");
  EXPECT_EQ(values[1], "\"value\":1.0}");
}

TEST_F(PausedStage, FirstPlayOpensTheTutorialPausedAndMarksItShown) {
  Begin(/*tutorialSeen=*/false);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(runner->Progress().ShowTutorial);
  EXPECT_FLOAT_EQ(Scale(), 0) << "paused from the first frame";
  const float clockAtStart = runner->ingameTimer->timer;
  Input().Down(1, kEmptySpot);
  Advance(3);
  EXPECT_FLOAT_EQ(Scale(), 0) << "a touch does not slow a paused game";
  Input().Up(1, kEmptySpot);
  EXPECT_FLOAT_EQ(runner->ingameTimer->timer, clockAtStart);
  EXPECT_EQ(runner->ingameCost->Money(), 0);

  Click(runner->tutorialManager->backButton->Object());
  EXPECT_FALSE(PanelShown());
  Advance(1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_GT(runner->ingameCost->Money(), 0);
}

TEST_F(PausedStage, TheTutorialButtonReopensThePanelAndPausesAgain) {
  Begin();
  EXPECT_FALSE(PanelShown()) << "a record that says it was shown keeps it closed";
  EXPECT_FLOAT_EQ(Scale(), 1);
  Click(runner->tutorialManager->tutoButton->Object());
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(Scale(), 0);
  Click(runner->tutorialManager->backButton->Object());
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(PausedStage, TheOpenPanelTakesThePressesMeantForTheGameBelow) {
  Begin(/*tutorialSeen=*/false);
  Click(runner->restartButton->Object());
  EXPECT_EQ(Starts(), 1) << "the restart button lies under the panel";
}

}  // namespace
