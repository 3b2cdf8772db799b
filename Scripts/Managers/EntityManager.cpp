#include "Scripts/Managers/EntityManager.h"

#include <algorithm>

#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Entity/Unit.h"
#include "platform/core/World.h"

EntityManager::EntityList EntityManager::entities;
bool EntityManager::EntityUpdating = false;
Team EntityManager::_loseTeam = Team::Player;
EntityManager::EntityList EntityManager::attackableOf_[2];
EntityManager::EntityList EntityManager::scratch_;

namespace {
int TeamIndex(Team team) { return team == Team::Player ? 0 : team == Team::Enemy ? 1 : -1; }

/// The team list the entity is offered in as a target, or -1: the player's field is never a target.
int TargetListOf(const Entity& entity) {
  return entity.Object().GetComponent<PlayerField>() ? -1 : TeamIndex(entity._team);
}

/// The first registered entry that carries a T, or nullptr.
template <class T>
T* FirstRegistered(const EntityManager::EntityList& entities) {
  for (auto& e : entities)
    if (Entity* entity = e.TryGet())
      if (T* found = entity->Object().GetComponent<T>()) return found;
  return nullptr;
}
}  // namespace

void EntityManager::Init() {
  auto& world = ll::World::Current();
  for (Entity* entity : world.FindAll<Entity>()) world.Destroy(entity->Object());
  entities.clear();
  Rebuild();
  EntityUpdating = true;
}

void EntityManager::AddEntity(Entity& entity) {
  entities.emplace_back(&entity);
  if (int t = TargetListOf(entity); t >= 0) attackableOf_[t].emplace_back(&entity);
}

void EntityManager::RemoveEntity(Entity& entity) {
  auto it = std::find(entities.begin(), entities.end(), &entity);
  if (it == entities.end()) return;
  entities.erase(it);
  Rebuild();
}

bool EntityManager::ExistEntity(const Entity& entity) {
  return std::any_of(entities.begin(), entities.end(), [&](const ll::Ref<Entity>& e) { return e.TryGet() == &entity; });
}

const EntityManager::EntityList& EntityManager::AttackableEntities(Team team) {
  if (team == Team::Player) return attackableOf_[1];
  if (team == Team::Enemy) return attackableOf_[0];
  scratch_.clear();  // a team outside the two sides is offered both
  for (auto& e : entities)
    if (e && e->_team != team && TargetListOf(*e) >= 0) scratch_.push_back(e);
  return scratch_;
}

Entity* EntityManager::GetPlayerField() { return FirstRegistered<PlayerField>(entities); }

Entity* EntityManager::GetEntityByCondition(TargetCondition condition) {
  // Candidates are walked in place, twice for a random pick, so that the query allocates nothing.
  auto unitOf = [](const ll::Ref<Entity>& e) -> Unit* {
    Entity* entity = e.TryGet();
    return entity && entity->_team == Team::Player ? entity->Object().GetComponent<Unit>() : nullptr;
  };
  int count = 0;
  for (auto& e : entities) count += unitOf(e) ? 1 : 0;
  if (count == 0) return nullptr;
  switch (condition) {
    case TargetCondition::Random: {
      int pick = ll::World::Current().GetRandom().Range(0, count);
      for (auto& e : entities)
        if (unitOf(e) && pick-- == 0) return e.TryGet();
      return nullptr;
    }
    case TargetCondition::Weekest:
    case TargetCondition::Strongest: {
      Entity* best = nullptr;
      int bestGrade = 0;
      for (auto& e : entities) {
        Unit* unit = unitOf(e);
        if (!unit) continue;
        int grade = unit->GetGrade();
        bool better = condition == TargetCondition::Weekest ? grade < bestGrade : grade > bestGrade;
        if (!best || better) {
          best = e.TryGet();
          bestGrade = grade;
        }
      }
      return best;
    }
  }
  return nullptr;
}

void EntityManager::EndGame(Team loseTeam) {
  _loseTeam = loseTeam;
  EntityUpdating = false;
}

void EntityManager::DeadBoss() {
  Boss* boss = FirstRegistered<Boss>(entities);
  if (!boss) return;
  RemoveEntity(*boss);
  boss->Dead(*boss);
}

void EntityManager::Update() {
  for (std::size_t i = 0; i < entities.size(); ++i) {
    // A combatant destroyed without leaving the registry is skipped, never stepped.
    if (Entity* entity = entities[i].TryGet()) entity->UpdateLogic();
  }
}

void EntityManager::Rebuild() {
  for (auto& list : attackableOf_) list.clear();
  for (auto& e : entities)
    if (Entity* entity = e.TryGet())
      if (int t = TargetListOf(*entity); t >= 0) attackableOf_[t].push_back(e);
}
