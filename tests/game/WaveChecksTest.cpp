// Wave data a stage plays that can never bring a boss is refused: the stage could never be won.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempContent.h"

namespace {

// The rule looks at the whole list: a single boss in any wave is enough, wherever the empty waves
// stand. An entry with a spawnCount of 0 names a boss but sends none, so it does not count.
TEST(WaveChecks, WavesInWhichNoWaveSendsABossAreRefusedAndOneEmptyWaveAmongOthersIsNot) {
  const std::string boss = R"({"bossData": "b", "spawnCount": 1})";
  // `played` decides whether the only stage uses w.json or other.json. The last case has the same
  // waves as the first and differs only in that, so it shows that unused waves are left alone.
  struct Case {
    const char* what;
    std::string waves;
    bool played;
    bool refused;
  } cases[] = {
      {"one wave without bosses", R"([{"delayTime": 1}])", true, true},
      {"every wave's list empty", R"([{"delayTime": 1, "waveEntity": []}, {"delayTime": 9, "waveEntity": []}])", true, true},
      {"a boss sent zero times", R"([{"delayTime": 1, "waveEntity": [{"bossData": "b", "spawnCount": 0}]}])", true, true},
      {"an empty wave, then one with a boss", R"([{"delayTime": 1}, {"delayTime": 9, "waveEntity": [)" + boss + "]}]", true, false},
      {"a boss, then an empty last wave", R"([{"delayTime": 1, "waveEntity": [)" + boss + R"(]}, {"delayTime": 9}])", true, false},
      {"no boss, but no stage plays them", R"([{"delayTime": 1}])", false, false},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    ll::ContentErrors errors;
    // The boss and the stage are bare records that lack required fields, so other reports are to
    // be expected. The check below therefore asks for this one message and not for an empty list.
    // other.json sends a boss in every case.
    test::LoadFiles(dir,
                    {{"w.json", R"({"kind": "StageWaveData", "stageWaveInfo": {"wave": )" + c.waves + R"(, "LastRepeatCooldown": 5}})"},
                     {"b.json", R"({"kind": "BossData"})"},
                     {"stages.json", R"({"kind": "StageEntityData", "stageInfos": [{"Stage": 1, "stageWaveData": ")" +
                                         std::string(c.played ? "w" : "other") + R"("}]})"},
                     {"other.json", R"({"kind": "StageWaveData", "stageWaveInfo": {"wave": [{"delayTime": 1,
                                         "waveEntity": [)" + boss + R"(]}], "LastRepeatCooldown": 5}})"}},
                    errors);
    EXPECT_EQ(test::HasError(errors, "w.json", "/stageWaveInfo/wave", "no wave sends a boss"), c.refused)
        << c.what << "\n" << test::Listed(errors);
  }
}

}  // namespace
