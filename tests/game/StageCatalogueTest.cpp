// Stage lookups and the whole-catalogue checks.
#include <gtest/gtest.h>

#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Struct/RunnerData.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace {

// The smallest template that is a whole unit.
const std::string kUnitBody = R"({"kind": "Template", "name": "Body", "id": "u",
  "components": [{"type": "Unit", "hp": "#u", "attacker": "#w", "move": "#u", "sizeObj": "#u", "col": "#u"},
                 {"type": "Hp"}, {"type": "Move"}, {"type": "CircleCollider"}],
  "children": [{"name": "Weapon", "id": "w", "components": [{"type": "Animator"}, {"type": "Attacker", "_weaponAnimator": "#w"}]}]})";

// The smallest boss a wave can send: a stage whose waves send none could never be won.
const std::map<std::string, std::string> kBossFiles = {
    {"b.json", R"({"kind": "BossData", "PhaseDatas": [{"ActionDatas": [{"duration": 1, "skillAttackData": {"actionType": "Target",
       "targetAttackData": {"targetCondition": "Random"}, "effectPrintData": {"effectType": "None"}}}]}],
     "VisualData": {"fab": "bossBody"}, "hpData": {"MaxHp": 100}, "effectData": "fx"})"},
    {"bossBody.json", R"({"kind": "Template", "name": "Boss", "id": "root", "components": [
       {"type": "Boss", "hp": "#root", "bossAttacker": "#root", "move": "#root", "sizeObj": "#root", "col": "#root"},
       {"type": "Hp"}, {"type": "CircleCollider"}, {"type": "BossMove"}, {"type": "BossAttacker"}]})"},
    {"fx.json", R"({"kind": "EffectData", "Effects": [{"Type": "None", "Prefab": "hit"}]})"},
    {"hit.json", R"({"kind": "Template", "name": "Hit", "components": [{"type": "Effect"}]})"}};
// The boss "b" comes from kBossFiles, so this wave resolves only in content that includes those
// files, as LoadCatalogue's does.
const std::string kOneWave = R"([{"delayTime": 1, "waveEntity": [{"bossData": "b", "spawnCount": 1}]}])";

// The extra text is pasted straight after the FightTime value, so it must start with a comma, as
// in `, "AttackStartDelay": 3`. The names f, w and u refer to the files LoadCatalogue writes.
std::string Stage(int number, const std::string& extra = "") {
  return R"({"Stage": )" + std::to_string(number) +
         R"(, "playerFieldData": "f", "stageWaveData": "w", "entityDatas": ["u"], "FightTime": 60)" + extra + "}";
}

// The catalogue pointer is borrowed from db and is good only while this object lives. A test that
// reads through it must keep the whole Loaded, not just the pointer.
struct Loaded {
  test::TempDir dir;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  const StageEntityData* catalogue = nullptr;
};

/// The catalogue with its field, waves and unit; `more` adds files or replaces those.
std::unique_ptr<Loaded> LoadCatalogue(const std::string& stages, const std::string& waves = kOneWave,
                                      const std::map<std::string, std::string>& more = {}) {
  auto l = std::make_unique<Loaded>();
  std::map<std::string, std::string> files = {
      {"stages.json", R"({"kind": "StageEntityData", "stageInfos": [)" + stages + "]}"},
      {"f.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 100}})"},
      {"w.json", R"({"kind": "StageWaveData", "stageWaveInfo": {"wave": )" + waves + R"(, "LastRepeatCooldown": 5}})"},
      {"u.json", R"({"kind": "EntityData", "cellGrade": 1, "spawnCooldown": 1,
                     "hpData": {"MaxHp": 5}, "visualData": {"fab": "body"}})"},
      {"body.json", kUnitBody}};
  // The order gives `more` the last word: insert leaves keys that are already there untouched,
  // while the assignment below replaces them. A case can therefore swap out u.json or f.json, or a
  // boss file, by using its name.
  files.insert(kBossFiles.begin(), kBossFiles.end());
  for (auto& [name, text] : more) files[name] = text;
  l->db = test::LoadFiles(l->dir, files, l->errors);
  l->catalogue = l->db->Get<StageEntityData>("stages");
  return l;
}

// Warnings are in this list as well as errors, so comparing it with an exact vector also proves
// that no stray warning was raised.
std::vector<std::string> Messages(const ll::ContentErrors& errors) {
  std::vector<std::string> out;
  for (auto& e : errors.All()) out.push_back(e.ToString());
  return out;
}

// The numbers are 1, 2, 5 and 2 again, with different delays on the two stages numbered 2, so the
// value read back tells which of them was found.
TEST(StageCatalogue, LookupWithGapsAndDuplicates) {
  auto l = LoadCatalogue(Stage(1) + "," + Stage(2, R"(, "AttackStartDelay": 3)") + "," + Stage(5) + "," +
                         Stage(2, R"(, "AttackStartDelay": 9)"));
  ASSERT_NE(l->catalogue, nullptr);
  ll::World world;
  std::vector<std::string> lines;
  // The sink is added after loading, so it hears only what happens from here on.
  world.GetLog().AddSink([&](ll::LogLevel, std::string_view m) { lines.emplace_back(m); });
  EXPECT_EQ(l->catalogue->GetMaxStage(), 5);
  EXPECT_FLOAT_EQ(l->catalogue->GetData(2)->AttackStartDelay, 3);  // the first of two wins
  EXPECT_EQ(l->catalogue->GetData(3), nullptr);
  // Of the lookups above only the one for stage 3 leaves a line; asking for the highest stage or
  // for a duplicated one is silent.
  EXPECT_EQ(lines, (std::vector<std::string>{"StageEntityData.GetData() : stage 3 is not exist"}));
}

// Gaps and duplicates are expected as warnings, since a lookup still has an answer for them: null,
// or the first match. An empty list, a number outside 0 to 9999 and a reference left out are
// errors.
TEST(StageCatalogue, ChecksReportWhatTheRunnerReliesOn) {
  struct Case {
    std::string stages;
    std::string expected;  // a part of one reported line
    bool warning;
  };
  // Missing numbers next to each other are joined once there are many: stages 1, 3 and 9999 give
  // "2, 4 to 9998", while 1 and 4 give a plain "2, 3". The largest int is turned down by the limit
  // of 9999.
  for (auto& c : std::vector<Case>{
           {"", "stages.json:/stageInfos: must not be empty", false},
           {Stage(1) + "," + Stage(1), "stages.json:/stageInfos/1/Stage: stage 1 is also at index 0", true},
           {Stage(1) + "," + Stage(4), "stages.json:/stageInfos: stages 2, 3 are missing", true},
           {Stage(1) + "," + Stage(3) + "," + Stage(9999), "stages 2, 4 to 9998 are missing below the highest stage 9999", true},
           {Stage(1) + "," + Stage(2147483647), "stages.json:/stageInfos/1/Stage: must be at most 9999, got 2147483647", false},
           {Stage(-1), "stages.json:/stageInfos/0/Stage: must be at least 0, got -1", false},
           {R"({"Stage": 1, "stageWaveData": "w", "entityDatas": ["u"]})", R"(/stageInfos/0: the required field "playerFieldData" of StageEntityInfo is not set)", false},
           {R"({"Stage": 1, "playerFieldData": "f", "entityDatas": ["u"]})", R"(/stageInfos/0: the required field "stageWaveData" of StageEntityInfo is not set)", false},
           {R"({"Stage": 1, "playerFieldData": "f", "stageWaveData": "w", "entityDatas": [null]})",
            "/stageInfos/0/entityDatas/0: must be set", false},
       }) {
    auto l = LoadCatalogue(c.stages);
    bool found = false;
    // Text and severity must match on the same report, so the right message raised as an error
    // instead of a warning fails. Further reports beside it are tolerated.
    for (auto& e : l->errors.All()) found |= e.ToString().find(c.expected) != std::string::npos && e.warning == c.warning;
    EXPECT_TRUE(found) << c.expected << "\n" << testing::PrintToString(Messages(l->errors));
  }
  // The control case: two complete stages in a row raise nothing, not even a warning, so the
  // reports above stem from what each case changed.
  EXPECT_TRUE(LoadCatalogue(Stage(1) + "," + Stage(2))->errors.All().empty());
}

// With a catalogue of 2 and 3, the records at 1 and 4 lie just outside it on either side, and 2
// and 3 are its two ends.
TEST(StageCatalogue, AProgressRecordMustStartAtAStageOfTheCatalogue) {
  // Stages renumbered 2 and 3: a record left at stage 1 would never start a fight.
  struct Case {
    int selectStage;
    bool refused;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, true}};
  for (const Case& c : cases) {
    // The record is a separate file that does not name the catalogue; the expected message shows
    // that it is compared with the catalogues found in the same content.
    auto l = LoadCatalogue(Stage(2) + "," + Stage(3), kOneWave,
                           {{"progress.json", R"({"kind": "RunnerData", "SelectStage": )" + std::to_string(c.selectStage) + "}"}});
    EXPECT_EQ(test::HasError(l->errors, "progress.json", "/SelectStage", "is in no stage catalogue (stages.json)"), c.refused)
        << c.selectStage << "\n" << testing::PrintToString(Messages(l->errors));
  }
}

// The list to fill in is in the wave record, reported once however many stages play it.
TEST(StageCatalogue, AnEmptyWaveListIsReportedInTheWaveFile) {
  auto l = LoadCatalogue(Stage(1) + "," + Stage(2), "[]");
  // The exact list also shows that an empty list is not reported a second time as waves that send
  // no boss.
  EXPECT_EQ(Messages(l->errors), (std::vector<std::string>{"w.json:/stageWaveInfo/wave: must not be empty"}));
}

// Each case leaves one thing wrong: no body, a body without a Unit, a projectile template without
// a Projectile, no health data, or health below zero. The template "plain" exists but has no
// components, so those cases fail on its content and not on a missing file.
TEST(StageCatalogue, UnitRecordsNeedABodyThatIsAUnit) {
  struct Case {
    std::string unit;
    std::string expected;
  };
  for (auto& c : std::vector<Case>{
           {R"("spawnCooldown": 1, "hpData": {"MaxHp": 5})", "u.json:/visualData/fab: a unit needs its body template"},
           {R"("spawnCooldown": 1, "hpData": {"MaxHp": 5}, "visualData": {"fab": "plain"})", "has no Unit on its root"},
           {R"("spawnCooldown": 1, "hpData": {"MaxHp": 5}, "visualData": {"fab": "body"}, "attackerData": {"Projectile": "plain"})",
            "u.json:/attackerData/Projectile: the template \"plain\" has no Projectile on its root"},
           {R"("spawnCooldown": 1, "visualData": {"fab": "body"})", R"(u.json:/: the required field "hpData" of EntityData is not set)"},
           {R"("spawnCooldown": 1, "hpData": {"MaxHp": -2}, "visualData": {"fab": "body"})", "u.json:/hpData/MaxHp: must be above 0, got -2"}}) {
    test::TempDir dir;
    ll::ContentErrors errors;
    // No stage or catalogue is loaded here: a unit record is checked on its own, whether or not a
    // stage uses it.
    test::LoadFiles(dir,
                    {{"u.json", R"({"kind": "EntityData", )" + c.unit + "}"},
                     {"body.json", kUnitBody},
                     {"plain.json", R"({"kind": "Template", "name": "Plain"})"}},
                    errors);
    bool found = false;
    for (auto& e : errors.All()) found |= e.ToString().find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.expected << "\n" << testing::PrintToString(Messages(errors));
    // The count keeps one mistake from bringing follow-up reports. The search above would still
    // pass if a second, misleading line came with the right one.
    EXPECT_EQ(errors.All().size(), 1u) << testing::PrintToString(Messages(errors));
  }
}

// What the game has an answer for passes: only what would break the program is refused.
TEST(StageCatalogue, ValuesTheGameHasAnAnswerForPass) {
  // The files in `more` replace the defaults of the same name or are added to them, so each case
  // is a complete catalogue with one unusual value.
  struct Case {
    const char* what;
    std::string stages;
    std::map<std::string, std::string> more;
  };
  // The limits depend on where a value is used: MaxHp of 0 or -3 passes for the towers here,
  // though the same field is refused for a unit and for the player's field.
  for (auto& c : std::vector<Case>{
           {"a stage numbered 0", Stage(0), {}},
           {"a cell sent on its first frame",
            Stage(1),
            {{"u.json", R"({"kind": "EntityData", "spawnCooldown": 0, "hpData": {"MaxHp": 5}, "visualData": {"fab": "body"}})"}}},
           {"towers without health, which nothing builds",
            Stage(1, R"(, "PlayerTowerData": {"hpData": {"MaxHp": 0}}, "EnemyTowerData": {"hpData": {"MaxHp": -3}})"),
            {}},
           {"touching the screen stops time",
            Stage(1),
            {{"s.json", R"({"kind": "Scene", "objects": [{"name": "Pause", "components": [{"type": "TimeScaleManager", "slowTimeScale": 0}]}]})"}}},
       }) {
    auto l = LoadCatalogue(c.stages, kOneWave, c.more);
    EXPECT_TRUE(l->errors.All().empty()) << c.what << "\n" << testing::PrintToString(Messages(l->errors));
  }
  // A combatant's health is divided by: a field without any is still refused.
  auto l = LoadCatalogue(Stage(1), kOneWave, {{"f.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 0}})"}});
  // Zero is the boundary: the rule is above 0, not at least 0.
  EXPECT_EQ(Messages(l->errors), std::vector<std::string>{"f.json:/hpData/MaxHp: must be above 0, got 0"});
}

// An explicit null and a field left out count the same: attacker is null, col is absent, and both
// get the same message. The other references all point to the root by its id, so they add no
// report.
TEST(StageCatalogue, RequiredReferencesLeftOutAreRefused) {
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, {{"body.json", R"({"kind": "Template", "name": "Body", "id": "u",
                           "components": [{"type": "Unit", "hp": "#u", "attacker": null, "move": "#u", "sizeObj": "#u"},
                                          {"type": "Hp"}, {"type": "Move"}]})"}},
                  errors);
  EXPECT_EQ(Messages(errors), (std::vector<std::string>{
                                  "body.json:/components/0: the required field \"attacker\" of Unit is not set",
                                  "body.json:/components/0: the required field \"col\" of Unit is not set"}));
}

// Both starting values differ from the expected ones, so a reset that skipped either field would
// show. The braces fill the fields by position, so this depends on SelectStage being declared
// before ShowTutorial.
TEST(StageCatalogue, ProgressResetStartsOver) {
  RunnerData progress{7, true};
  progress.ResetData();
  EXPECT_EQ(progress.SelectStage, 1);
  EXPECT_FALSE(progress.ShowTutorial);
}

// Content is shared by all worlds and must stay as it was loaded. Changes made during play go to a
// world's own copy, which LiveCopy finds again by the authored record.
TEST(StageCatalogue, EachWorldPlaysOnItsOwnCopyOfTheProgressRecord) {
  test::TempDir dir;
  ll::ContentErrors errors;
  auto db = test::LoadFiles(dir, {{"p.json", R"({"kind": "RunnerData", "SelectStage": 1})"}}, errors);
  const RunnerData* authored = db->Get<RunnerData>("p");
  ASSERT_NE(authored, nullptr);
  ll::World first;
  ll::World second;
  first.LiveCopy(*authored).SelectStage = 5;
  EXPECT_EQ(&first.LiveCopy(*authored), &first.LiveCopy(*authored));  // one copy per world, kept
  EXPECT_EQ(first.LiveCopy(*authored).SelectStage, 5);
  // The second world asks for its copy only after the first has changed its own, so the 1 shows
  // that it is made from the authored record and not from the other copy.
  EXPECT_EQ(second.LiveCopy(*authored).SelectStage, 1);
  EXPECT_EQ(authored->SelectStage, 1);
}

}  // namespace
