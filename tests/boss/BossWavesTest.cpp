// The wave clock: absolute wave times, the last wave repeating, bosses 0.2 s apart within a wave,
// and what a stage start does to waves still spawning.
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Managers/EntityManager.h"
#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

// Runs the boss spawner on short wave records and reads back what it did from the trace. A wave
// start is recognized by its log line, which ends with this text after a wave index, and a boss by
// the spawn event of its template. The tests load a record, start a stage, run for some seconds
// and compare; two of them start a second stage on top to see what carries over. The last one
// instead hands wave data straight to the spawner's Init, past the check on loaded records.
constexpr const char* kStarted = "번째 웨이브 시작";

class Waves : public BossWorld {
 protected:
  /// The clock time at which each wave started (the frame's step sees the clock before counting
  /// that frame), and the index each one logged.
  struct Start {
    double clock;
    std::string logged;
  };
  std::vector<Start> Starts(std::int64_t initFrame) const {
    std::vector<Start> starts;
    for (auto& e : Traced("log")) {
      std::string message = e["message"];
      if (!message.ends_with(kStarted)) continue;
      // The first frame run after initFrame is clock 0, hence the extra 1: a log line in frame
      // initFrame + 601 gives 600 / 60 = 10 seconds.
      double clock = static_cast<double>(e["frame"].get<std::int64_t>() - initFrame - 1) * kFrame;
      // Both sizes are in bytes, so the multibyte suffix is cut off whole and the index remains.
      starts.push_back({clock, message.substr(0, message.size() - std::string(kStarted).size())});
    }
    return starts;
  }
  std::vector<double> SpawnTimes() const {
    std::vector<double> times;
    for (auto& e : Traced("spawn"))
      if (e["template"] == "t/Boss") times.push_back(e["time"]);
    return times;
  }
};

TEST_F(Waves, EachWaveStartsAtItsOwnClockTimeAndTheLastOneRepeats) {
  struct Case {
    const char* what;
    std::string waves;
    float repeat;
    double seconds;
    std::vector<double> clocks;
    // The number logged is the index of the wave due next, held at the last one: three waves log
    // 1, 2 and then 2 for each repeat, and a single wave logs 0.
    std::vector<std::string> logged;
  };
  for (const Case& c : std::vector<Case>{
           {"a first wave at 0 starts in the first frame", R"({"delayTime": 0})", 100, 0.5, {0}, {"0"}},
           {"times are absolute: 5 then 3 starts the second in the next frame",
            R"({"delayTime": 5}, {"delayTime": 3})", 100, 5.5, {5, 5 + kFrame}, {"1", "1"}},
           {"the last wave repeats from when it was due", R"({"delayTime": 10}, {"delayTime": 20}, {"delayTime": 30})", 10,
            55, {10, 20, 30, 40, 50}, {"1", "2", "2", "2", "2"}},
       }) {
    Load({{"w/waves.json", WaveRecord(c.waves, c.repeat)}});
    StartStage("w/waves");
    std::int64_t initFrame = world->Time().frame;
    RunFor(c.seconds);
    auto starts = Starts(initFrame);
    ASSERT_EQ(starts.size(), c.clocks.size()) << c.what;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      EXPECT_NEAR(starts[i].clock, c.clocks[i], kFrame + 1e-6) << c.what << " #" << i;
      EXPECT_EQ(starts[i].logged, c.logged[i]) << c.what << " #" << i;
    }
  }
}

TEST_F(Waves, AWaveSpawnsItsEntriesInOrderTwoTenthsApartAndSkipsEmptyOnes) {
  Load({{"b/big.json", BossRecord(Phase(0, RangeAction(3)), R"(, "Scale": 3)")},
        {"w/waves.json", WaveRecord(R"({"delayTime": 0, "waveEntity": [{"bossData": "b/boss", "spawnCount": 2},
            {"bossData": "b/boss", "spawnCount": 0}, {"bossData": "b/big", "spawnCount": 1}]})", 100)}});
  StartStage("w/waves");
  // The stage starts between frames, so the first boss is expected one frame later.
  double started = world->Time().unscaledTime + kFrame;
  RunFor(1);
  auto times = SpawnTimes();
  ASSERT_EQ(times.size(), 3u);
  // The entry with a count of 0 takes no turn: the bosses come at 0, 0.2 and 0.4 seconds.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i] - started, 0.2 * static_cast<double>(i), kFrame + 1e-6) << i;
  auto bosses = world->FindAll<::Boss>();
  ASSERT_EQ(bosses.size(), 3u);
  EXPECT_FLOAT_EQ(bosses[0]->col->radius, 2);  // registration order is spawn order: two of b/boss, then b/big
  EXPECT_FLOAT_EQ(bosses[2]->col->radius, 3);
  EXPECT_EQ(EntityManager::Entities().size(), 4u);  // with the field
}

TEST_F(Waves, APausedGameHoldsTheClockAndTheSpawning) {
  Load({{"w/waves.json", WaveRecord(R"({"delayTime": 0, "waveEntity": [{"bossData": "b/boss", "spawnCount": 2}]},
                                      {"delayTime": 1})", 100)}});
  StartStage("w/waves");
  Run(1);
  world->SetTimeScale(0);
  // At a time scale of 0 these 180 frames pass without moving the clock, so the second boss, due
  // at 0.2, and the second wave, due at 1, stay away.
  RunFor(3);
  EXPECT_EQ(SpawnTimes().size(), 1u);
  EXPECT_EQ(Starts(0).size(), 1u);
  world->SetTimeScale(1);
  RunFor(1.1);
  EXPECT_EQ(SpawnTimes().size(), 2u);
  EXPECT_EQ(Starts(0).size(), 2u);
}

TEST_F(Waves, AStageStartKeepsAWaveThatIsStillSpawningAndRestartsTheClock) {
  Load({{"w/waves.json", WaveRecord(R"({"delayTime": 0, "waveEntity": [{"bossData": "b/boss", "spawnCount": 3}]},
                                      {"delayTime": 2})", 100)}});
  StartStage("w/waves");
  // Two frames are well short of 0.2 seconds, so the wave is left with two bosses still to spawn.
  Run(2);
  ASSERT_EQ(SpawnTimes().size(), 1u);
  StartStage("w/waves");  // the first boss goes with the old stage; the wave routine does not
  std::int64_t restartFrame = world->Time().frame;
  RunFor(1);
  EXPECT_EQ(SpawnTimes().size(), 6u);  // two more of the old wave, three of the new first wave
  auto& spawner = Only<BossSpawner>();
  EXPECT_EQ(spawner.waveIndex, 1);
  EXPECT_NEAR(spawner.time, 1, kFrame);
  EXPECT_EQ(world->FindAll<::Boss>().size(), 5u);
  // The earlier stage's start comes first with a negative clock, and the new one is exactly 0
  // because its frame difference is 0.
  EXPECT_EQ(Starts(restartFrame).back().clock, 0);
}

TEST_F(Waves, AStageWithoutWavesStopsAnEarlierStagesClock) {
  Load({{"w/waves.json", WaveRecord(R"({"delayTime": 1}, {"delayTime": 2})", 1)}});
  StartStage("w/waves");
  RunFor(1.5);
  ASSERT_EQ(Starts(0).size(), 1u);
  StartStage();
  // Had the clock kept running, the wave due at 2 and its repeats each second would add starts
  // here.
  RunFor(5);
  EXPECT_EQ(Starts(0).size(), 1u);
  EXPECT_FALSE(Only<BossSpawner>().IsWaving);
  Only<BossSpawner>().StartWave();  // nothing to start from
  EXPECT_FALSE(Only<BossSpawner>().IsWaving);
  EXPECT_EQ(errorLines, std::vector<std::string>{"BossSpawner.StartWave() : the stage has no wave"});
}

TEST_F(Waves, WaveDataTheCheckRefusesIsLoggedAndSkippedAtRunTime) {
  struct Case {
    const char* what;
    // Called per case after Load, because Load replaces the content database that owns the boss
    // record the entries point to.
    std::function<StageWaveInfo(const BossData&)> info;
    std::string error;
    std::size_t bosses;
  };
  for (const Case& c : std::vector<Case>{
           {"no wave", [](const BossData&) { return StageWaveInfo{{}, 5}; },
            "BossSpawner.StartWave() : the stage has no wave", 0},
           {"no pause between repeats", [](const BossData& b) { return StageWaveInfo{{WaveInfo{0, {WaveEntity{&b, 1}}}}, 0}; },
            "BossSpawner.UpdateWave() : LastRepeatCooldown must be above 0; the last wave is not repeated", 1},
           {"an entry without a boss",
            [](const BossData& b) { return StageWaveInfo{{WaveInfo{0, {WaveEntity{nullptr, 2}, WaveEntity{&b, 1}}}}, 9}; },
            "BossSpawner.DelayWave() : a wave entry has no bossData", 1},
       }) {
    Load({});
    StageWaveInfo info = c.info(Boss("b/boss"));
    Only<BossSpawner>().Init(&info, Only<AttackPosition>(), 0, Only<SkillIconUI>());
    RunFor(2);
    // Exactly one line per case: the missing pause is reported once and not in every frame, and
    // the entry without a boss once despite its count of 2.
    EXPECT_EQ(errorLines, std::vector<std::string>{c.error}) << c.what;
    EXPECT_EQ(world->FindAll<::Boss>().size(), c.bosses) << c.what;
  }
}

}  // namespace
}  // namespace boss_test
