#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Data/TargetCondition.h"
#include "Scripts/Entity/Team.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Entity;

/// The registry of live combatants and the keeper of the match outcome. Its state is class-wide,
/// one registry for the whole app; the one instance in the game scene drives the logic steps.
class EntityManager : public ll::Component {
 public:
  using EntityList = std::vector<ll::Ref<Entity>>;

  static bool EntityUpdating;      // true while the match runs
  static Team _loseTeam;           // loser named by the most recent end report

  /// Destroys every active combatant in the scene, empties the registry, marks the match running.
  static void Init();
  /// The registered combatants, in registration order; only AddEntity and RemoveEntity change it.
  static const EntityList& Entities();
  /// Appends without a duplicate check.
  static void AddEntity(Entity& entity);
  /// Removes the first occurrence, if any, in O(log n).
  static void RemoveEntity(Entity& entity);
  static bool ExistEntity(const Entity& entity);
  /// The registered combatants of every other team that can be targeted (the player's field never
  /// is), in registration order.
  /// Warning: the list is the registry's own and changes with the next add, remove or query.
  static const EntityList& AttackableEntities(Team team);
  /// The first registered player's field, or nullptr.
  static Entity* GetPlayerField();
  /// A registered player unit picked by grade (ties to the earliest) or at random; nullptr when
  /// there is none or the condition is unknown.
  static Entity* GetEntityByCondition(TargetCondition condition);
  static bool IsEnd() { return !EntityUpdating; }
  static void EndGame(Team loseTeam);
  /// Removes the first registered boss and starts its death sequence; nothing when there is none
  /// or its object is gone (a later boss is not taken instead).
  static void DeadBoss();
  static void TowerEnd(Team team) { EndGame(team); }
  static bool IsLose() { return _loseTeam == Team::Player; }

  /// Gives every registered combatant its logic step, re-reading the length before each call:
  /// steps add and remove combatants while the loop runs.
  void Update() override;

  static void Describe(ll::Fields<EntityManager>&) {}

 private:
  /// Entries in registration order, each with its registration number (ascending, so that an
  /// entry is found by binary search); one that leaves leaves a hole (an unset ref) until the holes
  /// close up, so that leaving costs O(log n) and never reorders the rest.
  struct Roster {
    EntityList refs;
    std::vector<std::uint64_t> numbers;
    std::size_t holes = 0;

    void Append(Entity& entity, std::uint64_t number);
    /// Where the entry with that number is, or refs.size().
    std::size_t Find(std::uint64_t number) const;
    void Vacate(std::size_t at);
    /// Closes the holes, keeping gone combatants too when `keepGone` (they still hold their
    /// place in the loop); returns where `place` went.
    std::size_t CloseUp(bool keepGone, std::size_t place = 0);
    void Clear();
  };
  // Where the registry's loop stands while it runs: the place of the next entry to step, and how
  // many entries to pass over because entries before it left (each moves the rest one place back).
  struct Loop {
    bool running = false;
    std::size_t next = 0;
    std::size_t pass = 0;
  };

  static Roster entities;  // registration order; gone combatants keep their entries
  // Per-team views of `entities`, kept in step with it so that queries allocate nothing.
  static Roster attackableOf_[2];
  // The bosses among `entities`, told apart when they register: a gone one can no longer be asked.
  static Roster bosses_;
  static EntityList scratch_;
  static std::uint64_t lastNumber_;
  static Loop loop_;
};
