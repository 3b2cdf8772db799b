#pragma once
// A small arena for the boss tests: the registry and the services, the boss health bar, a skill bar
// of three slots with their arrows, the phase banner, three target positions over a field of three
// lines, the moving wall, the field spawner and the boss spawner, and units placed by hand that stand
// still. Everything is traced.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/BossSpawner.h"
#include "Scripts/Data/BossData.h"
#include "Scripts/Data/StageWaveData.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/PlayerFieldSpawner.h"
#include "platform/content/ContentDb.h"
#include "platform/core/World.h"
#include "tests/support/TempContent.h"

namespace boss_test {

constexpr double kFrame = 1.0 / 60;

/// Seconds from the beginning of a fixture boss's attack to its hit: "Fire" lands late, every other
/// attack state quickly.
constexpr float kQuickHit = 0.1f;
constexpr float kLateHit = 1;

/// Every file of the arena, by id with ".json": what Load starts from.
std::map<std::string, std::string> ArenaFiles();
/// The arena scene with `targetCount` target positions, position k at x = 3k − 3 and, for the
/// field's top lines 0, 1 and 2, at y = 3, 2 and 1.
std::string ArenaScene(int targetCount);

/// A boss record for the fixture body: 1000 health, Scale 2, `phases` as the inside of
/// "PhaseDatas"; `extra` adds or overrides top-level fields (`, "Scale": 1`).
std::string BossRecord(const std::string& phases, const std::string& extra = "");
/// A phase ending at `threshold` with `actions` (ActionData objects, comma separated).
std::string Phase(float threshold, const std::string& actions);
/// An action that charges for `duration`, with `skill` as the inside of its "skillAttackData".
std::string Action(float duration, const std::string& skill);
/// A range action on target position 1 that charges for `duration` and prints its effect
/// (template fx/Print) there, with `skill` added to its skill (`, "knockbackVector": [1, 0]`).
std::string RangeAction(float duration, const std::string& skill = "");
/// A target action that charges for `duration` and marks the unit picked by `condition`, with
/// `skill` added to its skill.
std::string TargetAction(float duration, const std::string& condition = "Strongest", const std::string& skill = "");
/// A wave record: `waves` as the inside of "wave", repeating every `repeat` seconds.
std::string WaveRecord(const std::string& waves, float repeat);

class BossWorld : public ::testing::Test {
 protected:
  /// Starts a fresh world on the fixture content plus `files` (id.json → text), with the arena
  /// placed. Tests that try several cases call it once per case.
  void Load(const std::map<std::string, std::string>& files);
  void Run(int frames);
  /// Steps whole frames until `seconds` of scaled time have passed at a time scale of 1.
  void RunFor(double seconds) { Run(static_cast<int>(seconds / kFrame + 0.5)); }

  template <class T>
  T& Only() const {
    T* found = world->FindFirst<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  const BossData& Boss(const std::string& id) const;
  /// A stage start as the runner makes it: the wave clock from `waves` (none: no wave record) and
  /// a fresh field.
  void StartStage(const std::string& waves = "", float attackStartDelay = 0);
  /// One boss of the record, spawned at once through the spawner.
  ::Boss& SpawnBoss(const std::string& id = "b/boss");
  /// A registered player unit of grade 1 or 2 with 100 health, standing still where it is put.
  Unit& PlaceUnit(ll::Vec3 at, int grade = 1);
  PlayerField& Field() const;
  ll::GameObject& Wall() const;

  std::vector<nlohmann::json> Traced(const std::string& type) const;
  /// The states entered on objects whose path ends with `pathEnd`, in order, leaving out the
  /// resting states ("Idle", "Standing") the fixture's animations start in and return to.
  std::vector<std::string> States(const std::string& pathEnd) const;
  int SoundsPlayed(const std::string& name) const;
  std::vector<std::string> InfoLines() const { return infoLines; }

  std::unique_ptr<test::TempDir> dir;
  ll::ContentErrors errors;
  std::unique_ptr<ll::ContentDb> db;
  std::unique_ptr<ll::World> world;
  std::stringstream trace;
  std::vector<std::string> infoLines;
  std::vector<std::string> errorLines;
};

}  // namespace boss_test
