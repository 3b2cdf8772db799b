// The registry's logic loop, its per-team queries and the match outcome.
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

namespace {

// A combatant whose logic step the tests can watch and steer. It writes its name down before it
// calls onLogic, so one that removes itself in the callback still counts as stepped in that frame.
class Fighter : public Entity {
 public:
  std::string name;
  std::vector<std::string>* log = nullptr;
  std::function<void(Fighter&)> onLogic;
  void UpdateLogic() override {
    if (log) log->push_back(name);
    if (onLogic) onLogic(*this);
  }
  static void Describe(ll::Fields<Fighter>& f) {
    Entity::Describe(f);
  }
};

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateObject("Registry").AddComponent<EntityManager>();
    // The registry is reached through static functions, so each test resets it here before it adds
    // its own fighters.
    EntityManager::Init();
  }
  Fighter& Add(const std::string& name, Team team = Team::Player, bool registered = true) {
    auto& f = world.CreateObject(name).AddComponent<Fighter>();
    f.name = name;
    f._team = team;
    f.log = &log;
    if (registered) EntityManager::AddEntity(f);
    return f;
  }
  ll::World world;
  std::vector<std::string> log;
};

// The first step runs a at index 0, which removes itself. The list is now b, c, and index 1 is c,
// so b misses this frame. c adds late at index 2, which the loop still reaches because it reads
// the length again.
TEST_F(Registry, LoopReReadsTheLengthWhileEntriesLeaveAndJoin) {
  auto& a = Add("a");
  Add("b");
  Add("c");
  a.onLogic = [](Fighter& self) { EntityManager::RemoveEntity(self); };  // "b" moves into a's index
  Fighter* late = nullptr;
  EntityManager::Entities()[2]->Object().GetComponent<Fighter>()->onLogic = [&](Fighter&) {
    // The guard lets c add one fighter in all instead of one in each frame.
    if (!late) late = &Add("late");
  };
  world.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "late"}));
  log.clear();
  world.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "late"}));
}

TEST_F(Registry, FirstFrameRegistersOnlyWhatIsNotRegisteredYet) {
  Add("spawned");                            // registered by its spawner
  Add("placed", Team::Player, false);        // placed by hand
  world.Step(0.1);
  // A size of 2 shows that the first frame added placed without entering spawned a second time.
  ASSERT_EQ(EntityManager::Entities().size(), 2u);
  EXPECT_EQ(log, (std::vector<std::string>{"spawned", "placed"}));
}

TEST_F(Registry, InitDestroysEveryCombatantAndRestartsTheMatch) {
  ll::Ref<Fighter> registered = &Add("registered");
  // This one was never registered, so Init has to find combatants beyond those in its own list.
  ll::Ref<Fighter> stray = &Add("stray", Team::Enemy, false);
  EntityManager::EndGame(Team::Enemy);
  EntityManager::Init();
  EXPECT_TRUE(EntityManager::Entities().empty());
  EXPECT_FALSE(EntityManager::IsEnd());
  // IsLose depends on the last report, which named Team::Enemy; Init clears the end but not this
  // answer.
  EXPECT_FALSE(EntityManager::IsLose());  // the last report stays until a new one
  world.Step(0.1);
  EXPECT_FALSE(registered);
  EXPECT_FALSE(stray);
}

TEST_F(Registry, AttackableEntitiesAreTheOtherTeamInRegistrationOrder) {
  auto& u1 = Add("u1", Team::Player);
  auto& b1 = Add("b1", Team::Enemy);
  auto& u2 = Add("u2", Team::Player);
  auto& b2 = Add("b2", Team::Enemy);
  // Turns the list's entries into plain pointers that can be compared with the expected ones.
  auto names = [](const EntityManager::EntityList& list) {
    std::vector<Entity*> out;
    for (auto& e : list) out.push_back(e.TryGet());
    return out;
  };
  // The argument is the side that attacks, so asking for Team::Player gives the enemies.
  EXPECT_EQ(names(EntityManager::AttackableEntities(Team::Player)), (std::vector<Entity*>{&b1, &b2}));
  EXPECT_EQ(names(EntityManager::AttackableEntities(Team::Enemy)), (std::vector<Entity*>{&u1, &u2}));
  EntityManager::RemoveEntity(b1);
  EntityManager::RemoveEntity(b1);  // a second removal changes nothing
  EXPECT_EQ(names(EntityManager::AttackableEntities(Team::Player)), (std::vector<Entity*>{&b2}));
  EXPECT_TRUE(EntityManager::ExistEntity(u2));
  EXPECT_FALSE(EntityManager::ExistEntity(b1));
}

TEST_F(Registry, LaterEndReportsOverwriteEarlierOnes) {
  EntityManager::EndGame(Team::Enemy);
  EntityManager::EndGame(Team::Player);
  EXPECT_TRUE(EntityManager::IsEnd());
  // The team passed is the one that lost: a report for Team::Player makes IsLose true, and the
  // later one for Team::Enemy makes it false again.
  EXPECT_TRUE(EntityManager::IsLose());
  EntityManager::TowerEnd(Team::Enemy);
  EXPECT_FALSE(EntityManager::IsLose());
}

TEST_F(Registry, CombatantDestroyedWithoutLeavingIsSkippedNotStepped) {
  auto& gone = Add("gone");
  Add("kept");
  // RemoveEntity is not called here, so the loop has to cope with a registered fighter whose
  // object has gone.
  world.Destroy(gone.Object());
  world.Step(0.1);  // removed at the end of this frame, still stepped in it
  log.clear();
  world.Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

}  // namespace
