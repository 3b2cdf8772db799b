/*
 * Builds a throwaway battle world from JSON text and answers test questions from the trace that
 * world writes. Load lays a test's own files over the built-in set, loads them through a temporary
 * directory and places the scene; it has to come first, because the other helpers use the world
 * and content it creates. Spawning and placing helpers then change the world, Run moves time on,
 * and the counting helpers reread the trace text, so their totals cover everything since the last
 * Load. References handed out earlier die with the next Load.
 */
#include "tests/units/UnitFixture.h"

#include <stdexcept>

#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "tests/support/TracedEvents.h"

namespace units_test {

namespace {

// The attack event comes at the very start of "Attack", so a hit lands in the frame its attack
// starts; tests that want the rhythm alone count the state entries.
const std::map<std::string, std::string> kFixture = {
    {"a/tone.json", R"({"kind": "AudioClip", "synth": {"duration": 0.05}})"},
    {"a/sfx.json", R"({"kind": "SFXData", "sFX": [{"name": "Hurt", "clip": "a/tone"}, {"name": "Dead", "clip": "a/tone"},
        {"name": "AngelShoot", "clip": "a/tone"}]})"},
    {"anim/body.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
        {"name": "Run", "length": 0.5, "loop": true}, {"name": "Dead", "length": 0.5}]})"},
    {"anim/weapon.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
        {"name": "Attack", "length": 0.1, "next": "Idle", "events": [{"time": 0, "call": "Attack"}]}]})"},
    {"fx/Hit.json", R"({"kind": "Template", "name": "Hit", "components": [{"type": "Effect"}]})"},
    {"fx/Gone.json", R"({"kind": "Template", "name": "Gone", "components": [{"type": "Effect"}]})"},
    {"fx/catalogue.json", R"({"kind": "EffectData", "Effects": [{"Type": "DamagedP", "Prefab": "fx/Hit"},
        {"Type": "DamagedE", "Prefab": "fx/Hit"}, {"Type": "DeadP", "Prefab": "fx/Gone"}]})"},
    {"t/Unit.json", R"({"kind": "Template", "name": "Unit", "id": "root", "components": [
        {"type": "Unit", "hp": "#root", "animator": "#body", "attacker": "#weapon", "move": "#facing", "sizeObj": "#size", "col": "#root"},
        {"type": "Hp", "hpSlider": "#bar"}, {"type": "CircleCollider", "radius": 0.5}],
      "children": [
        {"name": "Size", "id": "size", "scale": [1, 1.5, 1], "children": [
          {"name": "Facing", "id": "facing", "components": [{"type": "Move"}], "children": [
            {"name": "Body", "id": "body", "components": [{"type": "Animator", "controller": "anim/body"}]}]},
          {"name": "Weapon", "id": "weapon", "position": [0.3, 0], "components": [
            {"type": "Animator", "controller": "anim/weapon"}, {"type": "Attacker", "_weaponAnimator": "#weapon", "shootPoint": "#tip"}],
           "children": [{"name": "Tip", "id": "tip", "position": [0.5, 0]}]}]},
        {"name": "HpBar", "id": "bar", "position": [0, 0.8], "components": [{"type": "Slider", "value": 1}]}]})"},
    {"t/Shot.json", R"({"kind": "Template", "name": "Shot", "components": [{"type": "Projectile"}]})"},
    {"t/Enemy.json", R"({"kind": "Template", "name": "Enemy", "id": "e", "components": [
        {"type": "FixtureEnemy", "_team": "Enemy", "hp": "#e", "hpData": {"MaxHp": 1000, "DeadDelay": 0.5, "HurtEffectType": "DamagedE"}},
        {"type": "Hp"}, {"type": "CircleCollider", "radius": 1}]})"},
    {"scenes/Field.json", R"({"kind": "Scene", "objects": [
        {"name": "Registry", "components": [{"type": "EntityManager"}]},
        {"name": "Sound", "components": [{"type": "SoundManager", "SFXData": "a/sfx"}]},
        {"name": "Effects", "components": [{"type": "EffectPlayer"}]},
        {"name": "Line", "id": "line", "position": [0, 10]},
        {"name": "Lane0", "id": "l0", "position": [-3, 0]}, {"name": "Lane1", "id": "l1", "position": [0, 0]},
        {"name": "Lane2", "id": "l2", "position": [3, 0]},
        {"name": "Spawner", "components": [{"type": "EntitySpawner", "spawnRange": 0, "targetWall": "#line",
          "spawnPoints": ["#l0", "#l1", "#l2"]}]}]})"},
};

}  // namespace

std::string UnitRecord(const std::string& attacker, const std::string& extra) {
  // `extra` is pasted straight after the last field, so it must be empty or start with a comma.
  // With `, "spawnCount": 3` the text holds spawnCount twice, 1 and then 3, and Load settles the
  // repeat in favour of the later one.
  return R"({"kind": "EntityData", "visualData": {"fab": "t/Unit"}, "attackerData": {)" + attacker +
         R"(}, "hpData": {"MaxHp": 10, "DeadDelay": 0.5, "HurtEffectType": "DamagedP", "DeadEffectType": "DeadP"},
             "moveData": {"Speed": 6}, "cellGrade": 1, "scale": 1, "spawnCooldown": 1, "spawnCount": 1)" +
         extra + "}";
}

void UnitWorld::Load(const std::map<std::string, std::string>& files) {
  auto& registry = ll::TypeRegistry::Global();
  ll::RegisterPhysicsTypes(registry);
  // The enemy template names this test-only type, so it is registered before any content is read.
  registry.AddComponent<FixtureEnemy>();
  auto all = kFixture;
  // A test file with the same name as a built-in one replaces it whole; fields are not merged
  // between the two.
  for (auto& [name, text] : files) all[name] = test::LastKeyWins(text);
  world.reset();  // before the content its objects point into
  // Emptied only once the old world is gone, so a test that loads several cases counts each from
  // zero.
  trace.str("");
  errorLines.clear();
  dir = std::make_unique<test::TempDir>();
  errors = {};
  db = test::LoadFiles(*dir, all, errors);
  ASSERT_FALSE(errors.HasErrors()) << errors.All().front().ToString();
  world = std::make_unique<ll::World>();
  world->SetContent(db.get());
  // Attached before the scene goes in, so whatever placing it traces is kept too.
  world->GetTrace().SetOutput(&trace);
  world->GetLog().AddSink([this](ll::LogLevel level, std::string_view line) {
    if (level == ll::LogLevel::Error) errorLines.emplace_back(line);
  });
  // These instances are static and outlive a world, so they are cleared before the scene brings
  // its own sound and effect objects.
  SoundManager::Instance.Reset();
  EffectPlayer::Instance.Reset();
  EntityManager::Init();
  ASSERT_TRUE(world->InstantiateScene("scenes/Field"));
  // Has to follow the scene: the instance was cleared above and is set again only while the scene
  // is placed.
  EffectPlayer::Instance->Init(db->Get<EffectData>("fx/catalogue"));
}

void UnitWorld::Run(int frames) {
  // Time advances by a fixed step, not by the clock, so frame counts repeat exactly: Run(240) is
  // four seconds of game time.
  for (int i = 0; i < frames; ++i) world->Step(kFrame);
}

const EntityData& UnitWorld::Record(const std::string& id) const {
  // The id is the file name without .json, so "u/kind" finds u/kind.json.
  auto* record = db->Get<EntityData>(id);
  EXPECT_NE(record, nullptr) << id;
  return *record;
}

EntitySpawner& UnitWorld::Spawner() const { return *world->FindFirst<EntitySpawner>(); }

ll::GameObject& UnitWorld::Line() const {
  for (ll::GameObject* root : world->Roots())
    if (root->Name() == "Line") return *root;
  // A reference must refer to something, so a missing line ends the test here.
  throw std::logic_error("the battlefield has no Line");
}

Unit& UnitWorld::SpawnUnit(const std::string& record, int lane) {
  std::size_t before = world->FindAll<Unit>().size();
  Spawner().Spawn(Record(record), lane);
  auto units = world->FindAll<Unit>();
  // Spawn creates one unit at once whatever the burst size; with spawnCount 3 the other two appear
  // during later frames.
  EXPECT_EQ(units.size(), before + 1);
  // Relies on FindAll listing the newest unit last.
  return *units.back();
}

FixtureEnemy& UnitWorld::PlaceEnemy(ll::Vec3 position, float maxHp) {
  auto& object = world->Instantiate(*db->Get<ll::ObjectTree>("t/Enemy"), position, ll::Quat{});
  auto& enemy = *object.GetComponent<FixtureEnemy>();
  // Replaces the template's maximum of 1000 with the requested one and sets health up again from
  // it.
  enemy.Reset(maxHp);
  return enemy;
}

std::vector<nlohmann::json> UnitWorld::Traced(const std::string& type) const {
  return test::TracedEvents(trace.str(), type);
}

int UnitWorld::StateEntries(const std::string& state, const std::string& pathEnd) const {
  int count = 0;
  for (auto& e : Traced("anim")) {
    auto path = e["object"].get<std::string>();
    // A unit has animators on both Body and Weapon, each with an Idle state, so the path ending
    // tells them apart. An empty ending matches every object.
    if (e["state"] == state && path.size() >= pathEnd.size() && path.ends_with(pathEnd)) ++count;
  }
  return count;
}

// The qualifier matters: without it the name would resolve to this member.
int UnitWorld::SoundsPlayed(const std::string& name) const { return test::SoundsPlayed(trace.str(), name); }

int UnitWorld::Spawned(const std::string& templateId) const {
  int count = 0;
  for (auto& e : Traced("spawn"))
    if (e["template"] == templateId) ++count;
  // Objects destroyed since still count. The scenario test uses this to find hits: 30 shots
  // spawned with 2 still flying means 28 landed.
  return count;
}

}  // namespace units_test
