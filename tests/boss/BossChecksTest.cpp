// `check` refuses what the boss, its HUD and the field would trip over, naming file and field, and
// warns about what only costs a picture, an effect or a banner state.
#include <gtest/gtest.h>

#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

/// The arena's file `id` with the first `from` replaced by `to`.
std::pair<std::string, std::string> Edited(const std::string& id, const std::string& from, const std::string& to) {
  // An id the arena does not have throws here, from at().
  std::string text = ArenaFiles().at(id);
  auto at = text.find(from);
  // Stops a case whose text no longer occurs in the arena. Otherwise the case would run on an
  // unedited file and fail with a misleading message.
  if (at == std::string::npos) throw std::logic_error(id + " has no " + from);
  return {id, text.replace(at, from.size(), to)};
}

/// A boss whose one phase holds one action with this skill (the inside of "skillAttackData").
std::pair<std::string, std::string> BossWithSkill(const std::string& skill) {
  // Replaces the whole boss record, so the skill is the only action of the only phase and its
  // reports sit under kSkill.
  return {"b/boss.json", BossRecord(Phase(0, R"({"duration": 3, "skillAttackData": {)" + skill + "}}"))};
}

// Where BossWithSkill puts its action: first phase, first action.
const std::string kAction = "/PhaseDatas/0/ActionDatas/0";
const std::string kSkill = kAction + "/skillAttackData";
// A component in scenes/Arena.json, addressed by position: reordering the scene's objects,
// children or components means changing this path, and the others written out in the cases.
const std::string kT0 = "/objects/6/children/0/components/0";

// One mistake and the report it must give. The first two fields describe the set-up, the others
// the expected report.
struct Case {
  // Names the case in the failure message, since all cases run inside one test.
  const char* what;
  // Whole files by id, laid over the arena's: an id the arena has is replaced, a new one is added.
  // A case may need two, such as a boss's skill and a scene that lacks what the skill uses.
  std::map<std::string, std::string> files;
  // The file the report must name, which need not be the one that was edited: a scene whose
  // gizmoObjects are too few is blamed for the shape that a boss record asks for.
  std::string file;
  // A JSON pointer into that file, compared in full. It is empty when the report concerns the
  // whole document, as for a field record without hpData.
  std::string pointer;
  std::string message;  // a part of it
  // Compared as well, so a mistake that should be refused does not pass when it is merely warned
  // about, nor the other way round.
  bool warning = false;
};

// Built on the first call, inside a running test, so an exception from Edited fails that test
// instead of ending the program before any test starts. The numbers lie just past the limits: with
// 3 target positions the valid indexes are 0 to 2, so in [0, 3] the second entry is wrong and the
// pointer ends in /indexes/1. Likewise a record of four phases, at 0.9, 0.6, 0.3 and 0, counts
// them from 0 and needs a banner state Phase3, which the arena's banner lacks.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a boss without phases", {{"b/boss.json", BossRecord("")}}, "b/boss.json", "/PhaseDatas", "must not be empty"},
      {"a phase without actions", {{"b/boss.json", BossRecord(Phase(0, ""))}}, "b/boss.json", "/PhaseDatas/0/ActionDatas",
       "must not be empty"},
      {"a body template that is no boss", {{"b/boss.json", BossRecord(Phase(0, RangeAction(3)), R"(, "VisualData": {"fab": "fx/Hit"})")}},
       "b/boss.json", "/VisualData/fab", "the body template \"fx/Hit\" has no Boss on its root"},
      {"an index outside the target positions",
       {BossWithSkill(R"("actionType": "Range", "effectPrintData": {"printCenterIndex": 1}, "rangeAttackData": {"indexes": [0, 3]})")},
       "b/boss.json", kSkill + "/rangeAttackData/indexes/1", "index 3 is outside the 3 target positions of scenes/Arena.json"},
      {"a print centre outside the target positions",
       {BossWithSkill(R"("actionType": "Range", "effectPrintData": {"printCenterIndex": 5}, "rangeAttackData": {"indexes": []})")},
       "b/boss.json", kSkill + "/effectPrintData/printCenterIndex", "index 5 is outside"},
      {"a negative print centre",
       {BossWithSkill(R"("actionType": "Range", "effectPrintData": {"printCenterIndex": -1}, "rangeAttackData": {"indexes": []})")},
       "b/boss.json", kSkill + "/effectPrintData/printCenterIndex", "must be at least 0"},
      {"a target action without target position 0",
       {BossWithSkill(R"("actionType": "Target", "effectPrintData": {}, "targetAttackData": {})"),
        Edited("scenes/Arena.json", R"("transforms": ["#t0", "#t1", "#t2"])", R"("transforms": [])")},
       "b/boss.json", kSkill + "/actionType", "marks target position 0, which scenes/Arena.json lacks"},
      {"a range action without its indexes", {BossWithSkill(R"("actionType": "Range", "effectPrintData": {})")}, "b/boss.json",
       kSkill + "/rangeAttackData", "a range action needs its rangeAttackData"},
      {"a target action without its condition", {BossWithSkill(R"("actionType": "Target", "effectPrintData": {})")},
       "b/boss.json", kSkill + "/targetAttackData", "a target action needs its targetAttackData"},
      {"an action without its effect print", {BossWithSkill(R"("actionType": "Range", "rangeAttackData": {"indexes": [1]})")},
       "b/boss.json", kSkill, "the required field \"effectPrintData\" of SkillAttackData is not set"},
      {"an indicator missing for a shape a boss draws",
       {BossWithSkill(R"("actionType": "Range", "rangeShape": "Rect", "effectPrintData": {"effectType": "DamagedE"},
                         "rangeAttackData": {"indexes": [1]})"),
        Edited("scenes/Arena.json", R"("gizmoObjects": ["#t0c", "#t0r"])", R"("gizmoObjects": ["#t0c"])")},
       "scenes/Arena.json", kT0 + "/gizmoObjects", "which needs 2 indicators"},
      {"a field template without lines", {Edited("t/Field.json", R"("playerFieldData": [{"y": -2, "animator": "#l0"}, {"y": -3, "animator": "#l1"},
                                                                  {"y": -4, "animator": "#l2"}])", R"("playerFieldData": [])")},
       "t/Field.json", "/components/0/playerFieldData", "must not be empty"},
      {"a field template without its health", {Edited("t/Field.json", R"("type": "PlayerField", "hp": "#f", )", R"("type": "PlayerField", )")},
       "t/Field.json", "/components/0", "the required field \"hp\" of PlayerField is not set"},
      {"a field spawner whose template is no field", {Edited("scenes/Arena.json", R"("playerFieldFab": "t/Field")", R"("playerFieldFab": "fx/Hit")")},
       "scenes/Arena.json", "/objects/7/components/0/playerFieldFab", "has no PlayerField on its root"},
      {"fewer thresholds than lines",
       {{"d/field.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 100}, "collapseLine": [0.5, 0.2]})"}},
       "d/field.json", "/collapseLine", "the field template \"t/Field\" has 3 lines in scenes/Arena.json"},
      {"a field record without health", {{"d/field.json", R"({"kind": "PlayerFieldData", "collapseLine": [0.5, 0.2, 0]})"}},
       "d/field.json", "", "the required field \"hpData\" of PlayerFieldData is not set"},
      {"fewer rows than lines", {Edited("scenes/Arena.json", R"("fieldY": [3, 2, 1])", R"("fieldY": [3, 2])")}, "scenes/Arena.json",
       kT0 + "/fieldY", "has 3 lines: each needs a row here, and 2 are given"},
      {"an empty wave list", {{"w/waves.json", WaveRecord("", 5)}}, "w/waves.json", "/stageWaveInfo/wave", "must not be empty"},
      {"a wave entry without a boss", {{"w/waves.json", WaveRecord(R"({"waveEntity": [{"spawnCount": 1}]})", 5)}}, "w/waves.json",
       "/stageWaveInfo/wave/0/waveEntity/0", "the required field \"bossData\" of WaveEntity is not set"},
      {"no pause between repeats of the last wave", {{"w/waves.json", WaveRecord(R"({"delayTime": 1})", 0)}}, "w/waves.json",
       "/stageWaveInfo/LastRepeatCooldown", "must be above 0"},
      {"an icon kind without a picture",
       {BossWithSkill(R"("actionType": "Range", "skillIconType": "vLeft", "effectPrintData": {"effectType": "DamagedE"},
                         "rangeAttackData": {"indexes": [1]})")},
       "b/boss.json", kSkill + "/skillIconType", "the icon table ui/icons has no picture for vLeft", true},
      {"an effect the boss's catalogue lacks",
       {BossWithSkill(R"("actionType": "Range", "effectPrintData": {"effectType": "FloorFire1"}, "rangeAttackData": {"indexes": [1]})")},
       "b/boss.json", kSkill + "/effectPrintData/effectType", "the boss's effectData has no FloorFire1", true},
      {"a hurt effect of the field that the boss's catalogue lacks",
       {{"d/field.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 100}, "collapseLine": [0.75, 0.5, 0.25]})"}},
       "b/boss.json", "/effectData", "the boss's effectData has no None, which d/field shows when hurt", true},
      {"a death effect of a unit that the boss's catalogue lacks",
       {{"u/unit.json", R"({"kind": "EntityData", "spawnCooldown": 1,
                             "hpData": {"MaxHp": 10, "HurtEffectType": "DamagedE", "DeadEffectType": "DeadP"}})"}},
       "b/boss.json", "/effectData", "the boss's effectData has no DeadP, which u/unit shows when it dies", true},
      {"a phase the banner has no state for",
       {{"b/boss.json", BossRecord(Phase(0.9f, RangeAction(1)) + "," + Phase(0.6f, RangeAction(1)) + "," +
                                   Phase(0.3f, RangeAction(1)) + "," + Phase(0, RangeAction(1)))}},
       "scenes/Arena.json", "/objects/5/children/3/components/1/animator", "anim/banner has no state Phase3, which b/boss reaches",
       true},
      {"an attack state the boss plays that its animation lacks",
       {BossWithSkill(R"("actionType": "Range", "actionAnimationType": "Pick", "effectPrintData": {"effectType": "DamagedE"},
                         "rangeAttackData": {"indexes": [1]})"),
        Edited("anim/boss.json", R"("name": "Pick")", R"("name": "Pluck")")},
       "b/boss.json", kSkill + "/actionAnimationType", R"(anim/boss has no state "Pick", which this attack plays)"},
      {"an attack state that calls its hit twice",
       {Edited("anim/boss.json", R"("name": "Attack", "length": 2.000000, "next": "Idle", "events": [)",
               R"("name": "Attack", "length": 2.000000, "next": "Idle", "events": [{"time": 0.9, "call": "Attack"}, )")},
       "anim/boss.json", "/states/3/events", R"(the attack state "Attack" must call Attack once, at its hit; it calls it 2 times)"},
      {"an attack state that never returns to an idle state",
       {Edited("anim/boss.json", R"("name": "Attack", "length": 2.000000, "next": "Idle")",
               R"("name": "Attack", "length": 2.000000, "loop": true)")},
       "anim/boss.json", "/states/3", R"(the attack state "Attack" must return to an idle state by itself)"},
  };
  // The list is static, so the reference stays valid for the whole run.
  return cases;
}

// True when some report matches in severity, file and pointer exactly and contains the message
// part. Further reports are allowed, because one edit can trip several checks: emptying a list in
// the scene may upset more than the boss that uses it.
bool Reported(const ll::ContentErrors& errors, const Case& c) {
  for (auto& e : errors.All())
    if (e.warning == c.warning && e.file == c.file && e.pointer == c.pointer && e.message.find(c.message) != std::string::npos)
      return true;
  // The caller then prints everything that was reported, so a near miss can be seen beside the
  // expectation.
  return false;
}

// The baseline for the cases below: as the unedited arena gives no report, whatever a case reports
// stems from its own edits or the wave list added there.
TEST(BossChecks, TheArenaAsItStandsIsClean) {
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, ArenaFiles(), errors);
  // All() holds warnings as well as errors, so the arena may not cause even a warning.
  EXPECT_TRUE(errors.All().empty()) << test::Listed(errors);
}

// Zero is a permitted Scale: it must bring neither an error nor a warning.
TEST(BossChecks, ABossOfNoSizePasses) {
  auto files = ArenaFiles();
  // The second argument is raw JSON appended to the record's fields, hence the leading comma.
  files["b/boss.json"] = BossRecord(Phase(0, RangeAction(3)), R"(, "Scale": 0)");
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, files, errors);
  EXPECT_TRUE(errors.All().empty()) << test::Listed(errors);
}

TEST(BossChecks, EachMistakeIsReportedWhereItIs) {
  // The check in this loop is an EXPECT, so one failing case does not hide those after it.
  for (const Case& c : Cases()) {
    // A new copy for each case, so that edits do not pile up from one to the next.
    auto files = ArenaFiles();
    // Gives each case a wave that spawns b/boss, so the boss is in use in the stage. It has to
    // come before the case's own files, which may replace the wave list with a faulty one.
    files["w/waves.json"] = WaveRecord(R"({"delayTime": 1, "waveEntity": [{"bossData": "b/boss", "spawnCount": 1}]})", 5);
    for (auto& [id, text] : c.files) files[id] = text;
    // A folder of its own too: a file that only an earlier case added would otherwise still lie
    // there.
    test::TempDir dir;
    ll::ContentErrors errors;
    test::LoadFiles(dir, files, errors);
    EXPECT_TRUE(Reported(errors, c)) << c.what << ": expected " << c.file << ":" << c.pointer << " \"" << c.message
                                     << "\", got" << test::Listed(errors);
  }
}

}  // namespace
}  // namespace boss_test
