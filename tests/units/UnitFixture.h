#pragma once
// A small battlefield for the unit tests: three lanes, a target line at y = 10, the registry, the
// sound and effect services, and fixture enemies placed by hand. Everything is traced.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/EntitySpawner.h"
#include "platform/content/ContentDb.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace units_test {

/// An enemy that stands still and dies like a boss would: it registers itself in its first frame.
class FixtureEnemy : public Entity {
 public:
  HpData hpData;
  void Awake() override { InitHp(hpData, animator); }
  void UpdateLogic() override {
    if (IsDead()) Dead(*this);
  }
  /// Starts over with another maximum.
  void Reset(float maxHp) {
    hpData.MaxHp = maxHp;
    InitHp(hpData, animator);
  }
  static void Describe(ll::Fields<FixtureEnemy>& f) {
    Entity::Describe(f);
    LL_FIELD(f, hpData);
  }
};

/// An EntityData file for the fixture unit template with this attack (the inside of
/// "attackerData"); `extra` adds or overrides top-level fields, e.g. `, "scale": 2`.
std::string UnitRecord(const std::string& attacker, const std::string& extra = "");

constexpr double kFrame = 1.0 / 60;
constexpr float kLineY = 10;

class UnitWorld : public ::testing::Test {
 protected:
  /// Starts a fresh world on the fixture content plus `files` (id.json → text) with the
  /// battlefield scene placed; tests that try several cases call it once per case.
  void Load(const std::map<std::string, std::string>& files);
  void Run(int frames);
  const EntityData& Record(const std::string& id) const;
  EntitySpawner& Spawner() const;
  ll::GameObject& Line() const;
  /// Puts the target line below the lanes: every unit is in range where it appears.
  void LineBelow() const { Line().SetPosition({0, -5, 0}); }
  /// Spawns one burst and returns the first unit, which appears at once.
  Unit& SpawnUnit(const std::string& record, int lane = 1);
  FixtureEnemy& PlaceEnemy(ll::Vec3 position, float maxHp = 1000);
  /// Every traced event of that type, in order.
  std::vector<nlohmann::json> Traced(const std::string& type) const;
  /// How many times the named state was entered on objects whose path ends with `pathEnd`.
  int StateEntries(const std::string& state, const std::string& pathEnd = "/Weapon") const;
  int SoundsPlayed(const std::string& name) const;
  int Spawned(const std::string& templateId) const;

  std::unique_ptr<test::TempDir> dir;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  std::unique_ptr<ll::World> world;
  std::stringstream trace;
  std::vector<std::string> errorLines;
};

}  // namespace units_test
