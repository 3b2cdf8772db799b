// Units at the target line attacking one enemy: the cost of a frame and its heap allocations, with
// shots (each attack instantiates a projectile) and, for comparison, with single hits (a steady
// frame that spawns nothing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/Managers/EntityManager.h"
#include "bench/AllocationCounter.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsTypes.h"
#include "tests/support/TempContent.h"

namespace {

/// An enemy that never falls.
class Dummy : public Entity {
 public:
  HpData hpData{.MaxHp = 1e9f};
  void Awake() override { InitHp(hpData, animator); }
  void UpdateLogic() override {}
  static void Describe(ll::Fields<Dummy>& f) {
    Entity::Describe(f);
  }
};

std::string Record(const std::string& attack) {
  return R"({"kind": "EntityData", "visualData": {"fab": "t/Unit"}, "hpData": {"MaxHp": 10, "DeadDelay": 0.5},
             "moveData": {"Speed": 2}, "cellGrade": 1, "scale": 1, "spawnCooldown": 1, "spawnCount": 1,
             "attackerData": {"Damage": 1, "Range": 2, "Recovery": 1, )" +
         attack + "}}";
}

struct Content {
  test::TempDir dir;
  std::unique_ptr<ll::ContentDb> db;
};

// Shaped like the shipped units: root, facing, size, body and weapon animators, bar, shoot point.
const Content& Units() {
  static Content c = [] {
    Content content;
    auto& registry = ll::TypeRegistry::Global();
    ll::RegisterPhysicsTypes(registry);
    registry.AddComponent<Dummy>();
    ll::ContentErrors errors;
    content.db = test::LoadFiles(
        content.dir,
        {{"anim/body.json", R"({"kind": "Animation", "initial": "Run", "states": [{"name": "Run", "length": 0.5, "loop": true},
            {"name": "Dead", "length": 0.5}]})"},
         {"anim/weapon.json", R"({"kind": "Animation", "initial": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "Attack", "length": 0.4, "next": "Idle", "events": [{"time": 0.5, "call": "Attack"}]}]})"},
         {"t/Unit.json", R"({"kind": "Template", "name": "Unit", "id": "root", "components": [
            {"type": "Unit", "hp": "#root", "animator": "#body", "attacker": "#weapon", "move": "#facing", "sizeObj": "#size", "col": "#root"},
            {"type": "Hp", "hpSlider": "#bar"}, {"type": "CircleCollider", "radius": 0.4}],
           "children": [
            {"name": "Facing", "id": "facing", "components": [{"type": "Move"}], "children": [
              {"name": "Size", "id": "size", "children": [
                {"name": "Body", "id": "body", "components": [{"type": "Animator", "controller": "anim/body"}]},
                {"name": "Weapon", "id": "weapon", "components": [
                  {"type": "Animator", "controller": "anim/weapon"}, {"type": "Attacker", "_weaponAnimator": "#weapon", "shootPoint": "#tip"}],
                 "children": [{"name": "Tip", "id": "tip", "position": [0.4, 0]}]}]}]},
            {"name": "HpBar", "id": "bar", "components": [{"type": "Slider", "value": 1}]}]})"},
         {"t/Shot.json", R"({"kind": "Template", "name": "Shot", "components": [{"type": "Projectile"}]})"},
         {"t/Enemy.json", R"({"kind": "Template", "name": "Enemy", "id": "e", "components": [
            {"type": "Dummy", "_team": "Enemy", "hp": "#e"}, {"type": "Hp"}, {"type": "CircleCollider", "radius": 2}]})"},
         {"u/bow.json", Record(R"("Projectile": "t/Shot", "ProjectileSpeed": 20)")},
         {"u/sword.json", Record(R"("radius": 0)")},
         {"u/slowbow.json", Record(R"("Projectile": "t/Shot", "ProjectileSpeed": 5)")}},
        errors);
    if (errors.HasErrors()) throw std::runtime_error(errors.All().front().ToString());
    return content;
  }();
  return c;
}

// A world with the registry, the line at y = 10 and one enemy beyond it.
struct Field {
  explicit Field(const ll::ContentDb& db) : world(7) {
    world.SetContent(&db);
    world.CreateObject("Registry").AddComponent<EntityManager>();
    EntityManager::Init();
    line = &world.CreateObject("Line");
    line->SetPosition({0, 10, 0});
    world.Instantiate(*db.Get<ll::ObjectTree>("t/Enemy"), {0, 20, 0}, ll::Quat{});
  }
  Unit& Spawn(const EntityData& data) {
    auto& random = world.GetRandom();
    ll::Vec3 at{random.Range(-5.f, 5.f), random.Range(8.5f, 9.5f), 0};
    auto& unit = *world.Instantiate(*data.visualData.fab, at, ll::Quat{}).GetComponent<Unit>();
    unit.Init(Team::Player, data, *line);
    EntityManager::AddEntity(unit);
    return unit;
  }
  ll::World world;
  ll::GameObject* line = nullptr;
};

// `range(0)` units standing in range of the line in rows, their cycles spread over Recovery so
// that every frame sees about the same number of attacks; measured after two seconds of warm-up.
void AttackOneEnemy(benchmark::State& state, const char* record) {
  const auto& db = *Units().db;
  Field field(db);
  const auto& data = *db.Get<EntityData>(record);
  auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& unit = field.Spawn(data);
    unit.attacker->IsAttacking = true;
    unit.attacker->timer = field.world.GetRandom().Range(0.f, 1.f);
  }
  for (int i = 0; i < 120; ++i) field.world.Step(1.0 / 60);

  long long before = bench::allocations.load();
  for (auto _ : state) field.world.Step(1.0 / 60);
  auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) / frames;
  state.counters["units"] = count;
  state.counters["projectiles"] = static_cast<double>(field.world.FindAll<Projectile>().size());
}

// A wave: `range(0)` units spawn in one frame and all fall in the next, earliest first (the order
// that costs most where leaving a list shifts the rest). Linear when time per unit stays flat.
void Wave(benchmark::State& state) {
  const auto& db = *Units().db;
  Field field(db);
  const auto& data = *db.Get<EntityData>("u/sword");
  auto count = static_cast<std::size_t>(state.range(0));
  std::vector<Unit*> wave;
  for (auto _ : state) {
    wave.clear();
    for (std::size_t i = 0; i < count; ++i) wave.push_back(&field.Spawn(data));
    field.world.Step(1.0 / 60);
    for (Unit* unit : wave) {
      EntityManager::RemoveEntity(*unit);
      field.world.Destroy(unit->Object());
    }
    field.world.Step(1.0 / 60);
  }
  state.counters["units"] = static_cast<double>(count);
  state.counters["time/unit"] = benchmark::Counter(static_cast<double>(count * state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1,000 archers whose slow shots take two seconds to arrive: about 2,000 projectiles in flight.
void ProjectilesInFlight(benchmark::State& state) { AttackOneEnemy(state, "u/slowbow"); }

void Shots(benchmark::State& state) { AttackOneEnemy(state, "u/bow"); }
void SingleHits(benchmark::State& state) { AttackOneEnemy(state, "u/sword"); }

BENCHMARK(Shots)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SingleHits)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProjectilesInFlight)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wave)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
