/*
 * Builds the arena the boss tests play in and reads back what happened there. The content is JSON
 * text put together by small functions that nest into each other: actions go into phases, phases
 * into a boss record, slots and targets into the scene. Load writes these files to a temporary
 * directory, reads them into a database and builds a fresh world with its trace and log attached.
 * StartStage must come next, as it sets up the boss spawner and the player field, and after that
 * bosses and units can be added and the world stepped. Tests then look at live objects or at the
 * recorded trace, which grows until the next Load.
 */
#include "tests/boss/BossFixture.h"

#include <stdexcept>

#include "Scripts/Entity/PhaseAction.h"
#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/UI/TextSpawner.h"
#include "platform/content/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "tests/support/TracedEvents.h"

namespace boss_test {

namespace {

// The number k keeps ids apart, since the three slots share one scene: slot 1 is "s1", its icon
// "s1i" and its arrows "s1Up" to "s1Right". References use the same ids with a "#" in front, so a
// change to one must be made to the other.
std::string Slot(int k) {
  std::string s = std::string("s") + std::to_string(k);
  std::string arrows, children = R"({"name": "Icon", "id": ")" + s + R"(i", "components": [{"type": "Image"}]})";
  // One pass writes both the reference to an arrow and the child it points at, so neither can
  // exist without the other. The children always start with a comma because the icon is already in
  // the list.
  for (const char* d : {"Up", "Down", "Left", "Right"}) {
    arrows += std::string(arrows.empty() ? "" : ", ") + R"({"Direction": ")" + d + R"(", "ArrowObj": "#)" + s + d + R"("})";
    children += R"(, {"name": ")" + std::string(d) + R"(", "id": ")" + s + d + R"("})";
  }
  // The slot's own Image serves as the cooldown fill, so "cooldownFill" points at the slot's id
  // and not at a child.
  return std::string(R"({"name": "Slot)") + std::to_string(k) + R"(", "id": ")" + s + R"(", "components": [{"type": "Image"},
      {"type": "SkillElement", "skillIconData": "ui/icons", "skillIcon": "#)" + s + R"(i", "cooldownFill": "#)" + s +
         R"(", "knockbackDirections": [)" + arrows + R"(]}], "children": [)" + children + "]}";
}

// The order in gizmoObjects matters: tests pick a mark by using the shape's enum value as the
// index, with the circle first and the rectangle second. Together with the first fieldY entry, x
// gives the points (0, 3) and (3, 3), where the cycle tests place units for targets 1 and 2.
std::string Target(int k, float x) {
  std::string t = std::string("t") + std::to_string(k);
  return std::string(R"({"name": "T)") + std::to_string(k) + R"(", "id": ")" + t + R"(", "position": [)" + std::to_string(x) +
         R"(, 0], "components": [{"type": "TargetPosition", "gizmoObjects": ["#)" + t + R"(c", "#)" + t +
         R"(r"], "fieldY": [3, 2, 1]}], "children": [
           {"name": "Circle", "id": ")" + t + R"(c", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot", "color": [1, 0, 0, 1]}]},
           {"name": "Rect", "id": ")" + t + R"(r", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot", "color": [0, 0, 1, 1]}]}]})";
}

// An event's time is a fraction of the state's length, so a hit 1 second in is written as 1 / 2 =
// 0.5. hitAfter therefore has to stay below the length of 2 seconds. The "Attack" call is what
// performs a hit; a state without this event would play and strike nothing.
std::string AttackState(const std::string& name, float hitAfter) {
  constexpr float kLength = 2;
  return R"({"name": ")" + name + R"(", "length": )" + std::to_string(kLength) + R"(, "next": "Idle", "events": [{"time": )" +
         std::to_string(hitAfter / kLength) + R"(, "call": "Attack"}]})";
}

// Speed 0 keeps a unit where a test puts it, and 100 hit points make results easy to read: a hit
// for 10 leaves 90. Only the grade differs between the records.
std::string UnitRecord(int grade) {
  return R"({"kind": "EntityData", "visualData": {"fab": "t/Unit"}, "attackerData": {"Range": 0},
             "hpData": {"MaxHp": 100, "DeadDelay": 0.5, "HurtEffectType": "DamagedP", "DeadEffectType": "DamagedP"},
             "moveData": {"Speed": 0}, "scale": 1, "spawnCount": 1, "spawnCooldown": 1, "cellGrade": )" +
         std::to_string(grade) + "}";
}

}  // namespace

// Keys carry the ".json" ending, while references inside the content leave it out, as in "t/Boss".
// All sounds share one short tone, because tests tell them apart by name in the trace.
std::map<std::string, std::string> ArenaFiles() {
  return {
      {"a/tone.json", R"({"kind": "AudioClip", "synth": {"duration": 0.05}})"},
      {"a/sfx.json", R"({"kind": "SFXData", "sFX": [{"name": "Hurt", "clip": "a/tone"}, {"name": "Dead", "clip": "a/tone"},
          {"name": "BossEnter", "clip": "a/tone"}, {"name": "Victory", "clip": "a/tone"},
          {"name": "BossAttack", "clip": "a/tone"}, {"name": "BossFire", "clip": "a/tone"}, {"name": "BossKick", "clip": "a/tone"},
          {"name": "BossHorizontalAttack", "clip": "a/tone"}, {"name": "BossPick", "clip": "a/tone"},
          {"name": "DemonShoot", "clip": "a/tone"}]})"},
      {"anim/boss.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
          {"name": "Enter", "length": 0.5, "next": "Idle"}, {"name": "Dead", "length": 0.5},)" +
                             AttackState("Attack", kQuickHit) + "," + AttackState("Fire", kLateHit) + "," +
                             AttackState("Kick", kQuickHit) + "," + AttackState("Horizontal", kQuickHit) + "," +
                             AttackState("Pick", kQuickHit) + "," + AttackState("Special", kQuickHit) + "]}"},
      {"anim/unit.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
          {"name": "Run", "length": 1, "loop": true}, {"name": "Attack", "length": 0.5, "next": "Idle"}, {"name": "Dead", "length": 0.5}]})"},
      {"anim/line.json", R"({"kind": "Animation", "initial": "Standing", "states": [{"name": "Standing", "length": 1, "loop": true},
          {"name": "Construct", "length": 0.5, "next": "Standing"}, {"name": "Collapse", "length": 0.5}]})"},
      {"anim/banner.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
          {"name": "Phase0", "length": 1, "next": "Idle"}, {"name": "Phase1", "length": 1, "next": "Idle"},
          {"name": "Phase2", "length": 1, "next": "Idle"}]})"},
      {"anim/rise.json", R"({"kind": "Animation", "initial": "Rise", "states": [{"name": "Rise", "length": 1}]})"},
      {"ui/dot.json", R"({"kind": "Sprite", "shape": "circle", "size": [8, 8]})"},
      {"ui/ring.json", R"({"kind": "Sprite", "shape": "ring", "size": [8, 8], "thickness": 2})"},
      {"ui/icons.json", R"({"kind": "SkillIconData", "skillIconInfos": [{"skillIconType": "None", "skillIcon": "ui/dot"},
          {"skillIconType": "hTop", "skillIcon": "ui/ring"}, {"skillIconType": "Target", "skillIcon": "ui/dot"}]})"},
      {"ui/Damage.json", R"({"kind": "Template", "name": "Damage", "id": "d", "rect": {"sizeDelta": [100, 40]},
          "components": [{"type": "Text"}, {"type": "SpawnTextElement", "text": "#d"}, {"type": "Animator", "controller": "anim/rise"}]})"},
      {"fx/Hit.json", R"({"kind": "Template", "name": "Hit", "components": [{"type": "Effect"}]})"},
      {"fx/catalogue.json", R"({"kind": "EffectData", "Effects": [{"Type": "DamagedE", "Prefab": "fx/Hit"},
          {"Type": "DamagedP", "Prefab": "fx/Hit"}, {"Type": "FloorPick", "Prefab": "fx/Print"}]})"},
      {"fx/Print.json", R"({"kind": "Template", "name": "Print", "components": [{"type": "Effect"}]})"},
      {"t/Unit.json", R"({"kind": "Template", "name": "Unit", "id": "root", "components": [
          {"type": "Unit", "hp": "#root", "animator": "#body", "attacker": "#weapon", "move": "#body", "sizeObj": "#root", "col": "#root"},
          {"type": "Hp"}, {"type": "CircleCollider", "radius": 0.25}],
        "children": [{"name": "Body", "id": "body", "components": [{"type": "Animator", "controller": "anim/unit"}, {"type": "Move"}]},
                     {"name": "Weapon", "id": "weapon", "components": [{"type": "Animator", "controller": "anim/unit"},
                                                                       {"type": "Attacker", "_weaponAnimator": "#weapon"}]}]})"},
      {"t/Shot.json", R"({"kind": "Template", "name": "Shot", "components": [{"type": "Projectile"}]})"},
      {"t/Boss.json", R"({"kind": "Template", "name": "Boss", "id": "root", "components": [
          {"type": "Boss", "hp": "#root", "animator": "#body", "bossAttacker": "#body", "move": "#root", "sizeObj": "#size", "col": "#root"},
          {"type": "Hp", "hpSlider": "#bar"}, {"type": "CircleCollider", "radius": 1}, {"type": "BossMove", "attackoffset": [0, 1, 0]}],
        "children": [
          {"name": "Size", "id": "size", "scale": [1, 1.5, 1], "children": [
            {"name": "Body", "id": "body", "components": [{"type": "Animator", "controller": "anim/boss"}, {"type": "BossAttacker"}]}]},
          {"name": "HpBar", "id": "bar", "components": [{"type": "Slider", "value": 1}]}]})"},
      {"t/Field.json", R"({"kind": "Template", "name": "Field", "id": "f", "components": [
          {"type": "PlayerField", "hp": "#f", "playerFieldData": [{"y": -2, "animator": "#l0"}, {"y": -3, "animator": "#l1"},
                                                                  {"y": -4, "animator": "#l2"}]},
          {"type": "Hp"}],
        "children": [{"name": "Line0", "id": "l0", "components": [{"type": "Animator", "controller": "anim/line"}]},
                     {"name": "Line1", "id": "l1", "components": [{"type": "Animator", "controller": "anim/line"}]},
                     {"name": "Line2", "id": "l2", "components": [{"type": "Animator", "controller": "anim/line"}]}]})"},
      {"d/field.json", R"({"kind": "PlayerFieldData", "hpData": {"MaxHp": 100, "HurtEffectType": "DamagedE"},
                                   "collapseLine": [0.75, 0.5, 0.25]})"},
      {"d/unit1.json", UnitRecord(1)},
      {"d/unit2.json", UnitRecord(2)},
      {"b/boss.json", BossRecord(Phase(0.5, RangeAction(3)) + "," + Phase(0, RangeAction(3)))},
      {"scenes/Arena.json", ArenaScene(3)},
  };
}

// Only the number of targets varies; the skill bar has three slots whatever the count.
std::string ArenaScene(int targetCount) {
  std::string targetIds, targets;
  for (int k = 0; k < targetCount; ++k) {
    targetIds += std::string(k ? ", " : "") + "\"#t" + std::to_string(k) + "\"";
    // Targets stand 3 apart, starting at -3: a count of 3 gives x = -3, 0 and 3.
    targets += std::string(k ? "," : "") + Target(k, static_cast<float>(3 * k - 3));
  }
  // Wall and UnitLine have to stay top-level objects, because Wall() and PlaceUnit look through
  // the roots only. The BossHp object holds the slider, the text and the BossHpUI at once, so
  // "#hp" serves for all three references.
  return R"({"kind": "Scene", "objects": [
          {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 10}]},
          {"name": "Registry", "components": [{"type": "EntityManager"}]},
          {"name": "Sound", "components": [{"type": "SoundManager", "SFXData": "a/sfx"}]},
          {"name": "Effects", "components": [{"type": "EffectPlayer"}]},
          {"name": "Wall", "id": "wall", "position": [5, -9, 0]},
          {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [
            {"name": "Texts", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
             "components": [{"type": "TextSpawner", "spawnTextInfos": [{"TextType": "Damage", "textPrefab": "ui/Damage"}]}]},
            {"name": "BossHp", "id": "hp", "rect": {"sizeDelta": [600, 40]},
             "components": [{"type": "Slider"}, {"type": "Text"}, {"type": "BossHpUI", "slider": "#hp", "hpText": "#hp"}]},
            {"name": "SkillBar", "components": [{"type": "SkillIconUI", "skillElements": ["#s0", "#s1", "#s2"]}],
             "children": [)" + Slot(0) + "," + Slot(1) + "," + Slot(2) + R"(]},
            {"name": "Banner", "id": "banner", "components": [{"type": "Animator", "controller": "anim/banner"},
                                                              {"type": "PhaseAction", "animator": "#banner"}]}]},
          {"name": "Targets", "components": [{"type": "AttackPosition", "transforms": [)" + targetIds + R"(]}],
           "children": [)" + targets + R"(]},
          {"name": "Fields", "components": [{"type": "PlayerFieldSpawner", "playerFieldFab": "t/Field"}]},
          {"name": "Bosses", "position": [2, 10, 0], "components": [{"type": "BossSpawner", "team": "Enemy", "bossHpUI": "#hp"}]},
          {"name": "UnitLine", "position": [0, 100, 0]}]})";
}

// The extra text comes last and LastKeyWins lets it replace a default written before it, such as
// "Scale". It must be empty or begin with a comma. The 1000 hit points fit the phase thresholds:
// 600 damage leaves 400, or 40 percent, which is below a threshold of 0.5.
std::string BossRecord(const std::string& phases, const std::string& extra) {
  return test::LastKeyWins(R"({"kind": "BossData", "PhaseDatas": [)" + phases + R"(], "MoveData": {"Speed": 2},
             "VisualData": {"fab": "t/Boss"}, "Scale": 2, "effectData": "fx/catalogue",
             "hpData": {"MaxHp": 1000, "DeadDelay": 0.5, "HurtEffectType": "DamagedE", "DeadEffectType": "DamagedE"})" +
         extra + "}");
}

// The threshold is a fraction of full health, not a number out of 100. Several actions are passed
// as one string, joined by commas.
std::string Phase(float threshold, const std::string& actions) {
  return R"({"HpPercentToNext": )" + std::to_string(threshold) + R"(, "ActionDatas": [)" + actions + "]}";
}

// The skill text is the inside of the object, without its braces and without a leading comma.
std::string Action(float duration, const std::string& skill) {
  return R"({"duration": )" + std::to_string(duration) + R"(, "skillAttackData": {)" + skill + "}}";
}

// Here the skill text follows other keys, so unlike in Action it must begin with a comma if it
// isn't empty. The effect and the strike both use position 1.
std::string RangeAction(float duration, const std::string& skill) {
  return Action(duration, R"("actionType": "Range", "effectPrintData": {"effectType": "FloorPick", "printCenterIndex": 1},
                            "rangeAttackData": {"indexes": [1]})" + skill);
}

// No position index is given, as the target comes from the condition, for example "Strongest".
// Additional skill text begins with a comma, as in RangeAction.
std::string TargetAction(float duration, const std::string& condition, const std::string& skill) {
  return Action(duration, R"("actionType": "Target", "effectPrintData": {"effectType": "FloorPick"},
                            "targetAttackData": {"targetCondition": ")" + condition + R"("})" + skill);
}

std::string WaveRecord(const std::string& waves, float repeat) {
  return R"({"kind": "StageWaveData", "stageWaveInfo": {"wave": [)" + waves + R"(], "LastRepeatCooldown": )" +
         std::to_string(repeat) + "}}";
}

// May be called again within one test, as the table-driven cases do; each call starts over with a
// new world and an empty trace.
void BossWorld::Load(const std::map<std::string, std::string>& files) {
  ll::RegisterPhysicsTypes(ll::TypeRegistry::Global());
  auto all = ArenaFiles();
  // A file passed in replaces the arena's file of the same name as a whole, or is added if the
  // name is new.
  for (auto& [name, text] : files) all[name] = test::LastKeyWins(text);
  world.reset();  // before the content its objects point into
  // Cleared after the old world is gone, so that nothing written during its teardown counts for
  // the new run.
  trace.str("");
  infoLines.clear();
  errorLines.clear();
  dir = std::make_unique<test::TempDir>();
  errors = {};
  db = test::LoadFiles(*dir, all, errors);
  // A fatal assertion leaves only this function, and the calling test body runs on.
  ASSERT_FALSE(errors.HasErrors()) << test::Listed(errors);
  world = std::make_unique<ll::World>();
  world->SetContent(db.get());
  // Trace and log are attached before the scene is built, so that events from its creation are
  // recorded too.
  world->GetTrace().SetOutput(&trace);
  // Every level other than Error lands in infoLines, which is where tests count lines such as
  // "RangeAttack".
  world->GetLog().AddSink([this](ll::LogLevel level, std::string_view line) {
    (level == ll::LogLevel::Error ? errorLines : infoLines).emplace_back(line);
  });
  // These statics outlive a world, so what the previous one left in them is dropped before the new
  // scene is built, not after it.
  SoundManager::Instance.Reset();
  EffectPlayer::Instance.Reset();
  TextSpawner::Instance.Reset();
  PhaseAction::Instance.Reset();
  EntityManager::Init();
  ASSERT_TRUE(world->InstantiateScene("scenes/Arena"));
}

// Steps have a fixed length, so the same number of frames always covers the same game time.
void BossWorld::Run(int frames) {
  for (int i = 0; i < frames; ++i) world->Step(kFrame);
}

// The id is the content path without its ending, such as "b/boss". The record belongs to the
// database, so the reference must not be kept across a Load.
const BossData& BossWorld::Boss(const std::string& id) const {
  auto* record = db->Get<BossData>(id);
  if (!record) throw std::logic_error("no boss record " + id);
  return *record;
}

void BossWorld::StartStage(const std::string& waves, float attackStartDelay) {
  // Stays null when no waves are named, and the spawner is then set up without any; such tests
  // bring in the boss through SpawnBoss.
  const StageWaveInfo* info = nullptr;
  if (!waves.empty()) {
    auto* record = db->Get<StageWaveData>(waves);
    if (!record) throw std::logic_error("no wave record " + waves);
    info = &record->GetData();
  }
  EntityManager::Init();
  Only<BossSpawner>().Init(info, Only<AttackPosition>(), attackStartDelay, Only<SkillIconUI>());
  Only<PlayerFieldSpawner>().SpawnPlayerField(*db->Get<PlayerFieldData>("d/field"), Only<AttackPosition>(), Wall());
}

::Boss& BossWorld::SpawnBoss(const std::string& id) {
  // The boss is found by comparing the count before and after, so a spawn that adds none, or more
  // than one, throws here and doesn't hand an older boss to the test. Taking the last entry relies
  // on the newest boss being listed last.
  std::size_t before = world->FindAll<::Boss>().size();
  Only<BossSpawner>().Spawn(Boss(id));
  auto bosses = world->FindAll<::Boss>();
  if (bosses.size() != before + 1) throw std::logic_error("the spawner made no boss of " + id);
  return *bosses.back();
}

// Puts a unit straight into the world without a spawner. The arena has records for grades 1 and 2;
// another grade throws unless Load was given a file for it.
Unit& BossWorld::PlaceUnit(ll::Vec3 at, int grade) {
  auto* record = db->Get<EntityData>("d/unit" + std::to_string(grade));
  if (!record) throw std::logic_error("no unit record of grade " + std::to_string(grade));
  ll::GameObject* line = nullptr;
  for (ll::GameObject* root : world->Roots())
    if (root->Name() == "UnitLine") line = root;
  auto* unit = world->Instantiate(*record->visualData.fab, at, ll::Quat{}).GetComponent<Unit>();
  unit->Init(Team::Player, *record, *line);
  // Registered only after Init has given it its data. Registration is what makes the unit a
  // possible target: the boss turns to the field as long as nobody is registered.
  EntityManager::AddEntity(*unit);
  return *unit;
}

// The field is made by StartStage, so this is of use only after that call.
PlayerField& BossWorld::Field() const { return Only<PlayerField>(); }

ll::GameObject& BossWorld::Wall() const {
  for (ll::GameObject* root : world->Roots())
    if (root->Name() == "Wall") return *root;
  throw std::logic_error("the arena has no Wall");
}

// Reads the whole trace again on each call and returns everything since the last Load, so a list
// taken earlier doesn't grow with later steps.
std::vector<nlohmann::json> BossWorld::Traced(const std::string& type) const {
  return test::TracedEvents(trace.str(), type);
}

// Leaves out the resting states, so a test sees only what was set off, in order and with repeats.
// A boss whose attacks have no state gives just "Enter". The match is on the path's end, and
// "Body" fits units as well as the boss.
std::vector<std::string> BossWorld::States(const std::string& pathEnd) const {
  std::vector<std::string> states;
  for (auto& e : Traced("anim"))
    if (e["object"].get<std::string>().ends_with(pathEnd) && e["state"] != "Idle" && e["state"] != "Standing")
      states.push_back(e["state"]);
  return states;
}

// Counts from the last Load on, not from the previous call.
int BossWorld::SoundsPlayed(const std::string& name) const { return test::SoundsPlayed(trace.str(), name); }

}  // namespace boss_test
