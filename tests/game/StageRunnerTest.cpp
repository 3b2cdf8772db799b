// The stage runner on a fixture scene: outcomes, progress, the delayed restart and the controls.
#include <gtest/gtest.h>

#include <climits>

#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/Managers/TimeScaleManager.h"
#include "Scripts/UI/TextSpawner.h"
#include "app/Session.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/ui/Text.h"

namespace {

// Plays the fixture stage scene in fixed frames of a tenth of a second and checks what the runner
// does from outside: log lines, sounds, texts on the canvas and the progress record. StageRun owns
// the content and the world; Begin loads the scene and runs the first frame, and Advance runs
// later ones. An outcome reported through EntityManager is acted on only in a later frame, so
// tests step once after it. The managers are reached through statics, which is why each run resets
// them and only the newest run should be stepped.
constexpr double kFrame = 0.1;

/// The fixture stage scene in a world of its own, with what it logged, played and showed.
class StageRun {
 public:
  // The progress record taken here is the world's live copy, the same one the runner works on. A
  // test can therefore set it before Begin and read the runner's writes afterwards.
  StageRun() {
    db = lastline::LoadContent(LASTLINE_FIXTURES "/stage", errors);
    progress = &world.LiveCopy(*db->Get<RunnerData>("data/progress"));
    world.SetContent(db.get());
    world.GetLog().AddSink([this](ll::LogLevel, std::string_view m) { lines.emplace_back(m); });
    // Both instances are static and may still be set from an earlier run. They must be cleared
    // before the scene is instantiated, or its own sound service would remove itself as a
    // duplicate.
    SoundManager::Instance.Reset();
    TextSpawner::Instance.Reset();
  }
  /// Loads the scene; `configure` may change the runner before its first frame.
  StageRunner& Begin(const std::function<void(StageRunner&)>& configure = {}) {
    world.InstantiateScene("Stage");
    runner = world.FindFirst<StageRunner>();
    // This has to happen between instantiating and stepping: the runner object exists by now, but
    // it reads its settings in the first frame.
    if (configure) configure(*runner);
    world.Step(kFrame);  // first frame: the runner starts the stage
    return *runner;
  }
  // Runs whole frames only. The small slack absorbs rounding in the running sum: ten additions of
  // 0.1 give slightly less than 1, so without it Advance(1) would run an eleventh frame.
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }
  // Matches whole lines, not parts of them.
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  // Reads the toasts that exist in the world now, so one that has finished and left is no longer
  // listed.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (auto* t : world.FindAll<ll::Text>())
      if (t->Object().Name() == "Toast") texts.push_back(t->text);
    return texts;
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> labels;
    for (auto& p : world.Get<ll::Audio>().Silent()->Played()) labels.push_back(p.label);
    return labels;
  }
  std::string Label(const std::string& path) {
    for (auto* t : world.FindAll<ll::Text>())
      if (t->Object().Path() == path) return t->text;
    return "<none>";
  }

  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  ll::World world;
  RunnerData* progress = nullptr;
  // Null until Begin has loaded the scene.
  StageRunner* runner = nullptr;
  std::vector<std::string> lines;
};

// Tests use the run's members directly. The table tests build a separate StageRun per case and
// leave this one without a scene; the load check here still covers them, as they load the same
// content.
class Stage : public ::testing::Test, public StageRun {
 protected:
  void SetUp() override { ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString(); }
};

TEST_F(Stage, StartsWithMusicLabelPurseAndClock) {
  Begin();
  EXPECT_TRUE(runner->isStart);
  EXPECT_EQ(Count("Game Start"), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"IngameBGM", "IngameBGM"}));  // start-up, then the runner
  EXPECT_EQ(world.Time().targetFrameRate, 60);
  EXPECT_EQ(Label("Canvas/StageLabel"), "Stage 1");
  EXPECT_EQ(Label("Canvas/Clock"), "9");  // 10 s less one running frame, truncated
  Advance(0.4);
  EXPECT_EQ(Label("Canvas/Money"), "1");  // 2 a second: the first coin after 0.5 s
  // 0.1 s from Begin, 0.4 s and 9.4 s make 9.9 s of the 10 s, so the clock shows 0 while the stage
  // is still running.
  Advance(9.4);
  EXPECT_EQ(Label("Canvas/Clock"), "0");
}

TEST_F(Stage, OutcomeFollowsTheLastReportBeforeTheCheck) {
  struct Case {
    const char* what;
    std::function<void(StageRun&)> end;
    const char* toast;
    const char* sound;
    int selectStageAfter;
  };
  for (auto& c : std::vector<Case>{
           {"boss death", [](StageRun&) { EntityManager::EndGame(Team::Enemy); }, "WIN", "Victory", 2},
           {"field fell", [](StageRun&) { EntityManager::EndGame(Team::Player); }, "LOSE", "Lose", 1},
           {"time used up", [](StageRun& s) { s.Advance(10); }, "LOSE", "Lose", 1},
           {"boss death seen in the step the time runs out", [](StageRun& s) {
              // With the first frame from Begin this makes 9.9 s. The next frame is the one that
              // both reads the boss's death and brings the clock to 10 s, and the loss by time
              // replaces the win.
              s.Advance(9.8);
              EntityManager::EndGame(Team::Enemy);  // waits for the runner's next check, where the clock reports too
            }, "LOSE", "Lose", 1},
           {"BossDead", [](StageRun& s) { s.runner->BossDead(); }, "WIN", "Victory", 2}}) {
    // A fresh world for each case, because a win moves the progress record on and toasts and
    // sounds would pile up.
    StageRun run;
    run.Begin();
    c.end(run);
    // Gives the runner the frame it needs to read the report. Where the stage has ended already,
    // the extra frame shows through the count below that it does not end twice.
    run.Advance(kFrame);
    EXPECT_FALSE(run.runner->isStart) << c.what;
    EXPECT_EQ(run.Toasts(), std::vector<std::string>{c.toast}) << c.what;
    EXPECT_EQ(run.Sounds().back(), c.sound) << c.what;
    EXPECT_EQ(run.progress->SelectStage, c.selectStageAfter) << c.what;
    EXPECT_EQ(run.Count("Game End"), 1) << c.what;
  }
}

TEST_F(Stage, NextStageStartsTwoScaledSecondsLaterWithFreshPurseAndClock) {
  Begin();
  EntityManager::EndGame(Team::Player);
  // The stage ends in this frame, and the two seconds count from here: 1.9 s is still too early,
  // and one more frame completes them.
  Advance(kFrame);
  Advance(1.9);
  EXPECT_EQ(Count("Game Start"), 1);
  Advance(kFrame);
  EXPECT_EQ(Count("Game Start"), 2);
  EXPECT_TRUE(runner->isStart);
  EXPECT_EQ(runner->ingameCost->Money(), 0);
  EXPECT_FLOAT_EQ(runner->ingameTimer->_fightTime, 10);  // the same stage again after a loss
}

TEST_F(Stage, TheDelayIsScaledTimeAndAPauseHoldsIt) {
  Begin();
  EntityManager::EndGame(Team::Player);
  Advance(kFrame);
  TimeScaleManager::instance->SetIsStop(true);
  // More than twice the delay, yet it must not count. After the pause the full 2 s are still to
  // go, since it began in the frame right after the end.
  Advance(5);
  EXPECT_EQ(Count("Game Start"), 1);
  TimeScaleManager::instance->SetIsStop(false);
  Advance(2);
  EXPECT_EQ(Count("Game Start"), 2);
}

TEST_F(Stage, ProgressIsClampedAtTheHighestStageAndTestModeWritesItsOwnStage) {
  struct Case {
    bool isTest;
    int selectStage;
    int recordStage;
    // Tells which stage was really played: in the fixture, stages 1, 2 and 3 last 10, 20 and 30 s.
    float playedFightTime;
    std::string label;
    int afterWin;
  };
  for (auto& c : std::vector<Case>{{false, 0, 3, 30, "Stage 3", 3},
                                   {false, 0, 7, 30, "Stage 7", 3},   // above the highest: plays the highest
                                   {true, 2, 1, 20, "Stage 1", 2},   // the label shows the record, not the test stage
                                   {false, 0, 1, 10, "Stage 1", 2},
                                   {false, 0, INT_MAX, 30, "Stage 2147483647", 3}}) {  // no step past the largest int
    StageRun run;
    // Has to be set before Begin, because the first frame already chooses the stage from it.
    run.progress->SelectStage = c.recordStage;
    run.Begin([&](StageRunner& r) {
      r.isTest = c.isTest;
      r.selectStage = c.selectStage;
    });
    EXPECT_FLOAT_EQ(run.runner->ingameTimer->_fightTime, c.playedFightTime) << c.recordStage;
    EXPECT_EQ(run.Label("Canvas/StageLabel"), c.label);
    EntityManager::EndGame(Team::Enemy);
    run.Advance(kFrame);
    EXPECT_EQ(run.progress->SelectStage, c.afterWin) << c.recordStage;
  }
}

// The button does not cancel the waiting restart. The starts go from 1 to 2 inside the click, with
// no frame in between, and to 3 when the original two seconds are over.
TEST_F(Stage, RestartDuringTheWaitStartsNowAndAgainWhenTheWaitEnds) {
  Begin();
  EntityManager::EndGame(Team::Player);
  Advance(kFrame);
  runner->restartButton->onClick.Invoke();
  EXPECT_EQ(Count("Game Start"), 2);
  EXPECT_TRUE(runner->isStart);
  Advance(2);
  EXPECT_EQ(Count("Game Start"), 3);
}

TEST_F(Stage, AStageMissingFromTheCatalogueIsLoggedAndNotStarted) {
  Begin([](StageRunner& r) {
    r.isTest = true;
    r.selectStage = 9;
  });
  // The lookup's own message must appear once: the runner gives up after one failed lookup and
  // does not try again each frame.
  EXPECT_EQ(Count("StageEntityData.GetData() : stage 9 is not exist"), 1);
  EXPECT_FALSE(runner->isStart);
  Advance(3);  // nothing runs, nothing ends
  EXPECT_EQ(Count("Game End"), 0);
}

}  // namespace
