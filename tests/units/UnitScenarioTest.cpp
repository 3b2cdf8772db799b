// A burst of each kind walks up to the target line and wears the enemy down, seen through the trace.
#include <gtest/gtest.h>

#include "Scripts/Entity/Projectile.h"
#include "tests/units/UnitFixture.h"

namespace units_test {
namespace {

struct Kind {
  std::string name;
  std::string attacker;
  float damage;
  bool shoots;
};
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class UnitsScenario : public UnitWorld, public ::testing::WithParamInterface<Kind> {};

// The first frame that traced an event matching `match`, or -1.
template <class Match>
std::int64_t FirstFrame(const std::vector<nlohmann::json>& events, Match match) {
  for (auto& e : events)
    if (match(e)) return e["frame"].get<std::int64_t>();
  return -1;
}

TEST_P(UnitsScenario, BurstWalksToTheLineAndWearsTheEnemyDown) {
  const Kind& kind = GetParam();
  Load({{"u/kind.json", UnitRecord(kind.attacker, R"(, "spawnCount": 3)")}});
  auto& enemy = PlaceEnemy({0, 14, 0});
  Spawner().Spawn(Record("u/kind"), 2);
  Run(240);

  auto spawns = Traced("spawn");
  std::vector<nlohmann::json> unitSpawns;
  for (auto& s : spawns)
    if (s["template"] == "t/Unit") unitSpawns.push_back(s);
  ASSERT_EQ(unitSpawns.size(), 3u);
  for (auto& s : unitSpawns) EXPECT_EQ(s["position"], (nlohmann::json{3.0, 0.5, 0.0}));  // lane 2, no spread

  // Speed 6 covers the 8.5 to the edge of range (9) in 85 frames; they stand there from then on.
  for (Unit* unit : world->FindAll<Unit>()) {
    float y = unit->Object().Position().y;
    EXPECT_GE(y, kLineY - 1);
    EXPECT_LE(y, kLineY - 1 + 0.1f + 1e-4f);
  }
  auto anims = Traced("anim");
  auto firstAttack = FirstFrame(anims, [](auto& e) { return e["state"] == "Attack"; });
  EXPECT_GE(firstAttack, 85);
  EXPECT_LE(firstAttack, 87);

  int attacks = StateEntries("Attack");
  int hits = attacks;
  if (kind.shoots) {
    int shots = Spawned("t/Shot");
    EXPECT_EQ(shots, attacks);
    EXPECT_EQ(SoundsPlayed("AngelShoot"), shots);
    hits = shots - static_cast<int>(world->FindAll<Projectile>().size());
  }
  EXPECT_GT(hits, 3 * 3);  // several cycles for each of the three
  EXPECT_FLOAT_EQ(enemy.hp->hp, 1000 - kind.damage * static_cast<float>(hits));
  EXPECT_EQ(SoundsPlayed("Hurt"), hits);
  auto firstHurt = FirstFrame(Traced("sound"), [](auto& e) { return e["name"] == "Hurt"; });
  EXPECT_GE(firstHurt, firstAttack);
  EXPECT_EQ(Spawned("fx/Hit"), hits);  // the enemy's hurt effect, once a hit
}

INSTANTIATE_TEST_SUITE_P(
    Units, UnitsScenario,
    ::testing::Values(Kind{"Sword", R"("Damage": 3, "Range": 1, "Recovery": 0.5)", 3, false},
                      Kind{"Bow", R"("Damage": 2, "Range": 1, "Recovery": 0.5, "Projectile": "t/Shot", "ProjectileSpeed": 20,
                                     "ProjectileSoundType": "AngelShoot")", 2, true},
                      Kind{"Spear", R"("Damage": 4, "Range": 1, "Recovery": 0.5, "radius": 2)", 4, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace units_test
