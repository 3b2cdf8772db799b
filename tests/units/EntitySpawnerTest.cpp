// Bursts: how many, where, how far apart, for whom, and requests for lanes the spawner lacks.
#include <gtest/gtest.h>

#include "Scripts/Managers/EntityManager.h"
#include "tests/units/UnitFixture.h"

namespace units_test {
namespace {

// Attack data common to these tests; the bursts differ only in fields outside it, such as
// spawnCount.
const char* kSword = R"("Damage": 1, "Range": 1, "Recovery": 1)";

class UnitsSpawner : public UnitWorld {
 protected:
  // Frame 0 in this list means the unit was placed by the call to Spawn itself, before the world
  // took its first step.
  std::vector<std::int64_t> SpawnFrames() {
    std::vector<std::int64_t> frames;
    for (auto& e : Traced("spawn"))
      if (e["template"] == "t/Unit") frames.push_back(e["frame"].get<std::int64_t>());
    return frames;
  }
  ll::GameObject& Lane(int i) {
    // Lanes are root objects found by name, so a lane that has been destroyed cannot be handed out
    // and the lookup throws.
    for (ll::GameObject* root : world->Roots())
      if (root->Name() == "Lane" + std::to_string(i)) return *root;
    throw std::logic_error("no such lane");
  }
};

TEST_F(UnitsSpawner, ABurstPlacesSpawnCountUnitsATenthOfASecondApart) {
  struct Case {
    int count;
    std::vector<std::int64_t> frames;
  };
  // Zero and negative counts spawn nothing. For 3 the units come at frames 0, 6 and 12, since a
  // tenth of a second is 6 frames.
  for (const Case& c : std::vector<Case>{{-1, {}}, {0, {}}, {1, {0}}, {3, {0, 6, 12}}}) {
    SCOPED_TRACE(c.count);
    Load({{"u/sword.json", UnitRecord(kSword, ", \"spawnCount\": " + std::to_string(c.count))}});
    Spawner().Spawn(Record("u/sword"), 1);
    Run(60);
    EXPECT_EQ(SpawnFrames(), c.frames);
    EXPECT_EQ(EntityManager::Entities().size(), c.frames.size());  // each once: the first frame adds nothing
    EXPECT_EQ(StateEntries("Run", "/Body"), static_cast<int>(c.frames.size()));
    // The burst runs as a routine of the world, and none may be left behind, even when there was
    // nothing to spawn.
    EXPECT_EQ(world->RunningRoutines(), 0u);
  }
}

TEST_F(UnitsSpawner, TheBurstEndsATenthAfterItsLastUnitAndPausesWithTheGame) {
  Load({{"u/sword.json", UnitRecord(kSword, R"(, "spawnCount": 2)")}});
  Spawner().Spawn(Record("u/sword"), 1);
  // Time stops after the first unit is already out. The wait for the second counts scaled time, so
  // 30 paused frames bring it no closer.
  world->SetTimeScale(0);
  Run(30);
  EXPECT_EQ(SpawnFrames().size(), 1u);
  world->SetTimeScale(1);
  Run(6);
  EXPECT_EQ(SpawnFrames().size(), 2u);
  // The routine also waits after its last unit: five frames later it is still running, and the
  // sixth ends it.
  Run(5);
  EXPECT_EQ(world->RunningRoutines(), 1u);
  Run(1);
  EXPECT_EQ(world->RunningRoutines(), 0u);
}

TEST_F(UnitsSpawner, UnitsAppearAheadOfTheirLaneForTheSpawnersTeam) {
  struct Case {
    Team team;
    float range;
    float dy;
  };
  for (const Case& c : std::vector<Case>{{Team::Player, 0, 0.5f}, {Team::Enemy, 0, -0.5f}, {Team::Player, 1, 0.5f}}) {
    SCOPED_TRACE(c.range);
    Load({{"u/sword.json", UnitRecord(kSword, R"(, "spawnCount": 20)")}});
    Spawner().team = c.team;
    Spawner().spawnRange = c.range;
    Spawner().Spawn(Record("u/sword"), 2);
    // The last of 20 units comes at frame 19 * 6 = 114, just inside these 120 frames.
    Run(120);
    float lowest = 10, highest = -10;
    for (auto& e : Traced("spawn")) {
      // Lane 2 stands at x = 3, so this is the sideways offset from the lane.
      float dx = e["position"][0].get<float>() - 3;
      lowest = std::min(lowest, dx);
      highest = std::max(highest, dx);
      EXPECT_FLOAT_EQ(e["position"][1].get<float>(), c.dy);
      EXPECT_FLOAT_EQ(e["position"][2].get<float>(), 0);
    }
    EXPECT_GE(lowest, -c.range);
    EXPECT_LE(highest, c.range);
    // Range 1 allows offsets from -1 to 1, a width of 2, of which at least 1.5 must be used. For
    // range 0 the test reduces to 0 >= 0.
    EXPECT_GE(highest - lowest, c.range * 1.5f);  // spread over the range, not stuck at one place
    for (Unit* unit : world->FindAll<Unit>()) {
      EXPECT_EQ(unit->_team, c.team);
      EXPECT_EQ(unit->attacker->_team, c.team);
      // Units get the spawner's line as the height they walk to, whichever side they are on.
      EXPECT_EQ(unit->attacker->posYTarget.TryGet(), &Line());
    }
  }
}

TEST_F(UnitsSpawner, BurstsRunSideBySideAndTheirUnitsAlternate) {
  Load({{"u/a.json", UnitRecord(kSword, R"(, "spawnCount": 3)")}, {"u/b.json", UnitRecord(kSword, R"(, "spawnCount": 2)")}});
  Spawner().Spawn(Record("u/a"), 0);
  Spawner().Spawn(Record("u/a"), 0);
  Spawner().Spawn(Record("u/b"), 0);
  Run(30);
  std::vector<std::string> order;
  // A unit points at the attack data inside its record and holds no copy, so comparing addresses
  // tells which record it came from.
  for (Unit* unit : world->FindAll<Unit>())
    order.push_back(unit->attacker->_attackerData == &Record("u/a").attackerData ? "a" : "b");
  // Each wave follows the order of the requests: a, a, b twice, then a, a, because the b burst has
  // only 2 units. Asking for the same record twice gives two separate bursts.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "b", "a", "a", "b", "a", "a"}));
  EXPECT_EQ(SpawnFrames(), (std::vector<std::int64_t>{0, 0, 0, 6, 6, 6, 12, 12}));
}

TEST_F(UnitsSpawner, ALaneTheSpawnerLacksIsLoggedAndSpawnsNothing) {
  // The first three indexes lie outside the spawner's lanes. Index 0 is valid, but its lane is
  // destroyed below before the request.
  for (int padIndex : {-1, 3, 1000, 0}) {
    SCOPED_TRACE(padIndex);
    Load({{"u/sword.json", UnitRecord(kSword, R"(, "spawnCount": 2)")}});
    if (padIndex == 0) {  // a lane that is authored but gone
      world->Destroy(Lane(0));
      Run(1);
    }
    Spawner().Spawn(Record("u/sword"), padIndex);
    Run(30);
    // One line for each request, not for each unit, although the record asks for 2.
    EXPECT_EQ(errorLines,
              (std::vector<std::string>{"EntitySpawner.Spawn() : spawnPoint " + std::to_string(padIndex) + " is not exist"}));
    EXPECT_TRUE(SpawnFrames().empty());
    EXPECT_TRUE(EntityManager::Entities().empty());
  }
}

TEST_F(UnitsSpawner, ALaneRemovedDuringABurstEndsIt) {
  Load({{"u/sword.json", UnitRecord(kSword, R"(, "spawnCount": 5)")}});
  Spawner().Spawn(Record("u/sword"), 1);
  // Seven frames let the units of frames 0 and 6 appear, leaving three of the five still to come
  // when the lane goes.
  Run(7);
  world->Destroy(Lane(1));
  Run(30);
  EXPECT_EQ(SpawnFrames(), (std::vector<std::int64_t>{0, 6}));
  // The burst has to end by itself and not keep waiting for a lane that will not return.
  EXPECT_EQ(world->RunningRoutines(), 0u);
}

}  // namespace
}  // namespace units_test
