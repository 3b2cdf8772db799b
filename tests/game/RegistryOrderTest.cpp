// The registry against the plain list it stands for: combatants stepping in its loop leave, join,
// join twice, reset the match and fall without leaving, in random turns; the registry must step the
// same combatants in the same order, and answer the same lists, as a list that closes up at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

namespace {

/// A combatant that neither registers itself nor acts beyond what the test tells it.
class Fighter : public Entity {
 public:
  int id = 0;
  std::function<void(Fighter&)> onLogic;
  void Start() override {}
  void UpdateLogic() override { onLogic(*this); }
  static void Describe(ll::Fields<Fighter>& f) { Entity::Describe(f); }
};

enum class Act { nothing, leave, removeOne, joinNew, joinAgain, reset, fallWithoutLeaving };

struct Turn {
  Act act;
  std::size_t pick;
};

// The same turn for the same frame and step, on both sides.
Turn TurnAt(std::int64_t frame, int step) {
  std::uint64_t h = static_cast<std::uint64_t>(frame) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(step) * 0xBF58476D1CE4E5B9ull;
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  const std::uint64_t roll = h % 100;
  Act act = roll < 50   ? Act::nothing
            : roll < 61 ? Act::leave
            : roll < 70 ? Act::removeOne
            : roll < 86 ? Act::joinNew
            : roll < 93 ? Act::joinAgain
            : roll < 99 ? Act::fallWithoutLeaving
                        : Act::reset;
  return {act, static_cast<std::size_t>(h >> 40)};
}

// The plain list: what the registry's loop means, written the slow and obvious way.
struct Model {
  std::vector<int> list;            // ids in registration order
  std::map<int, bool> alive, doomed;
  std::vector<std::string> stepped;
  int nextId = 0;

  void RemoveFirst(int id) {
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
  }
  void Frame(std::int64_t frame) {
    int step = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      int id = list[i];
      if (!alive[id]) continue;
      stepped.push_back(std::to_string(frame) + ":" + std::to_string(id));
      Turn turn = TurnAt(frame, step++);
      switch (turn.act) {
        case Act::nothing: break;
        case Act::leave: RemoveFirst(id); break;
        case Act::removeOne:
          if (!list.empty() && alive[list[turn.pick % list.size()]]) RemoveFirst(list[turn.pick % list.size()]);
          break;
        case Act::joinNew:
          if (list.size() < 40) {
            alive[nextId] = true;
            list.push_back(nextId++);
          }
          break;
        case Act::joinAgain:
          if (!list.empty() && alive[list[turn.pick % list.size()]]) list.push_back(list[turn.pick % list.size()]);
          break;
        case Act::fallWithoutLeaving:
          if (!list.empty()) doomed[list[turn.pick % list.size()]] = true;
          break;
        case Act::reset:  // and a newcomer at once, as a stage start registers its field
          for (auto& [fighter, isAlive] : alive)
            if (isAlive) doomed[fighter] = true;
          list.clear();
          alive[nextId] = true;
          list.push_back(nextId++);
          break;
      }
    }
    for (auto& [id, isDoomed] : doomed)
      if (isDoomed) alive[id] = false;
    doomed.clear();
  }
};

class RegistryOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    world.CreateObject("Registry").AddComponent<EntityManager>();
    EntityManager::Init();
  }
  Fighter& Join() {
    auto& f = world.CreateObject(std::to_string(nextId)).AddComponent<Fighter>();
    f.id = nextId++;
    f._team = f.id % 3 == 0 ? Team::Enemy : Team::Player;
    f.onLogic = [this](Fighter& self) { Act(self); };
    EntityManager::AddEntity(f);
    return f;
  }
  Entity* Picked(std::size_t pick) {
    const auto& list = EntityManager::Entities();  // read while the loop runs: closes its holes up
    return list.empty() ? nullptr : list[pick % list.size()].TryGet();
  }
  void Act(Fighter& self) {
    std::int64_t frame = world.Time().frame;
    stepped.push_back(std::to_string(frame) + ":" + std::to_string(self.id));
    Turn turn = TurnAt(frame, step++);
    ++acts[static_cast<int>(turn.act)];
    switch (turn.act) {
      case Act::nothing: break;
      case Act::leave: EntityManager::RemoveEntity(self); break;
      case Act::removeOne:
        if (Entity* e = Picked(turn.pick)) EntityManager::RemoveEntity(*e);
        break;
      case Act::joinNew:
        if (EntityManager::Entities().size() < 40) Join();
        break;
      case Act::joinAgain:
        if (Entity* e = Picked(turn.pick)) EntityManager::AddEntity(*e);
        break;
      case Act::fallWithoutLeaving:
        if (!EntityManager::Entities().empty()) {
          const auto& entry = EntityManager::Entities()[turn.pick % EntityManager::Entities().size()];
          if (Entity* e = entry.TryGet()) world.Destroy(e->Object());
        }
        break;
      case Act::reset:
        EntityManager::Init();
        Join();
        break;
    }
  }
  // Ids of the registry's live entries, and -1 for each entry whose combatant is gone.
  static std::vector<int> Ids(const EntityManager::EntityList& list, bool withGone) {
    std::vector<int> ids;
    for (auto& e : list)
      if (Entity* entity = e.TryGet()) ids.push_back(static_cast<Fighter*>(entity)->id);
      else if (withGone) ids.push_back(-1);
    return ids;
  }

  ll::World world;
  std::vector<std::string> stepped;
  int nextId = 0;
  int step = 0;
  std::map<int, int> acts;  // how often each act came up
};

TEST_F(RegistryOrder, StepsAndAnswersAsAListThatClosesUpAtOnce) {
  Model model;
  for (int i = 0; i < 12; ++i) {
    Join();
    model.alive[model.nextId] = true;
    model.list.push_back(model.nextId++);
  }
  for (int frame = 1; frame <= 80; ++frame) {
    Join();  // one from outside every frame, so that a reset does not end the game
    model.alive[model.nextId] = true;
    model.list.push_back(model.nextId++);
    step = 0;
    world.Step(0.1);
    model.Frame(frame);
    ASSERT_EQ(stepped, model.stepped) << "frame " << frame;
    std::vector<int> expected;
    for (int id : model.list) expected.push_back(model.alive[id] ? id : -1);
    ASSERT_EQ(Ids(EntityManager::Entities(), true), expected) << "frame " << frame;
    std::vector<int> enemies;
    for (int id : model.list)
      if (model.alive[id] && id % 3 == 0) enemies.push_back(id);
    ASSERT_EQ(Ids(EntityManager::AttackableEntities(Team::Player), false), enemies) << "frame " << frame;
    for (Fighter* f : world.FindAll<Fighter>())
      ASSERT_EQ(EntityManager::ExistEntity(*f), std::count(model.list.begin(), model.list.end(), f->id) > 0)
          << "frame " << frame << ", fighter " << f->id;
  }
  // The turns kept the registry busy, with every kind of act several times, resets among them.
  EXPECT_GT(stepped.size(), 300u);
  for (int a = 0; a <= static_cast<int>(Act::fallWithoutLeaving); ++a) EXPECT_GE(acts[a], 5) << "act " << a;
}

}  // namespace
