/*
 * Keeps the registered combatants in one ordered list, with separate views of the targets per side
 * and of the bosses, answers queries from them, steps combatants in Update and records how the
 * match ended. AddEntity gives an entry a rising number, the same in each list it joins;
 * RemoveEntity finds it by that number and leaves a hole. Later queries or the end of the loop
 * close the holes, and the loop's place moves along, because a step may itself add, remove or
 * query. Init comes first in a match: it empties the lists and clears the ended state.
 */
#include "Scripts/Managers/EntityManager.h"

#include <algorithm>

#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Entity/Unit.h"
#include "platform/core/World.h"

EntityManager::Roster EntityManager::entities;
bool EntityManager::EntityUpdating = false;
Team EntityManager::_loseTeam = Team::Player;
EntityManager::Roster EntityManager::attackableOf_[2];
EntityManager::Roster EntityManager::bosses_;
EntityManager::EntityList EntityManager::scratch_;
// Not reset by Init, so numbers keep rising and stay unique across matches.
std::uint64_t EntityManager::lastNumber_ = 0;
EntityManager::Loop EntityManager::loop_;

namespace {
// Only an unset ref is a hole; a ref whose combatant is gone tests false as well but still counts
// as an entry.
bool IsHole(const ll::Ref<Entity>& entry) { return entry == ll::Ref<Entity>(); }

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
  for (auto& entry : entities.refs)
    if (Entity* entity = entry.TryGet()) entity->registrations_ = 0;
  if (loop_.running) {  // every entry before the loop's place leaves: as many new ones are passed over
    // With three entries already walked, pass grows by 3 and the first three combatants added
    // afterwards get no step in this loop.
    for (std::size_t i = 0; i < loop_.next; ++i) loop_.pass += IsHole(entities.refs[i]) ? 0 : 1;
    loop_.next = 0;
  }
  entities.Clear();
  for (auto& list : attackableOf_) list.Clear();
  bosses_.Clear();
  EntityUpdating = true;
}

const EntityManager::EntityList& EntityManager::Entities() {
  if (entities.holes) loop_.next = entities.CloseUp(true, loop_.next);
  return entities.refs;
}

// The team and the components are read once, here, so they must be set before registering; a later
// change of _team moves the entry to no other list.
void EntityManager::AddEntity(Entity& entity) {
  std::uint64_t number = ++lastNumber_;
  if (entity.registrations_++ == 0) entity.registration_ = number;
  entities.Append(entity, number);
  if (int t = TargetListOf(entity); t >= 0) attackableOf_[t].Append(entity, number);
  if (entity.Object().GetComponent<Boss>()) bosses_.Append(entity, number);
}

void EntityManager::RemoveEntity(Entity& entity) {
  if (entity.registrations_ == 0) return;
  std::uint64_t number = entity.registration_;
  std::size_t at = entities.Find(number);
  if (--entity.registrations_ > 0)  // registered twice: the next entry becomes the first
    for (std::size_t i = at + 1; i < entities.refs.size(); ++i)
      if (entities.refs[i] == &entity) {
        entity.registration_ = entities.numbers[i];
        break;
      }
  // A combatant that leaves in its own step counts too, since next is already past it: with A, B,
  // C, D and B leaving, C is passed over and D is stepped.
  if (loop_.running && at < loop_.next) ++loop_.pass;
  entities.Vacate(at);
  for (Roster* list : {&attackableOf_[0], &attackableOf_[1], &bosses_})
    if (std::size_t in = list->Find(number); in < list->refs.size()) list->Vacate(in);
}

bool EntityManager::ExistEntity(const Entity& entity) { return entity.registrations_ > 0; }

const EntityManager::EntityList& EntityManager::AttackableEntities(Team team) {
  int t = team == Team::Player ? 1 : team == Team::Enemy ? 0 : -1;
  if (t >= 0) {
    Roster& list = attackableOf_[t];
    // Without a hole the list goes out as it is, so refs to destroyed combatants may still be in
    // it.
    if (list.holes) list.CloseUp(false);
    return list.refs;
  }
  scratch_.clear();  // a team outside the two sides is offered both
  for (auto& e : entities.refs)
    if (e && e->_team != team && TargetListOf(*e) >= 0) scratch_.push_back(e);
  return scratch_;
}

Entity* EntityManager::GetPlayerField() { return FirstRegistered<PlayerField>(entities.refs); }

Entity* EntityManager::GetEntityByCondition(TargetCondition condition) {
  // Candidates are walked in place, twice for a random pick, so that the query allocates nothing.
  auto unitOf = [](const ll::Ref<Entity>& e) -> Unit* {
    Entity* entity = e.TryGet();
    return entity && entity->_team == Team::Player ? entity->Object().GetComponent<Unit>() : nullptr;
  };
  int count = 0;
  for (auto& e : entities.refs) count += unitOf(e) ? 1 : 0;
  if (count == 0) return nullptr;
  switch (condition) {
    case TargetCondition::Random: {
      int pick = ll::World::Current().GetRandom().Range(0, count);
      // With pick 2, the first two units count it down to 0 and the third is returned; other
      // entries leave it alone.
      for (auto& e : entities.refs)
        if (unitOf(e) && pick-- == 0) return e.TryGet();
      return nullptr;
    }
    case TargetCondition::Weekest:
    case TargetCondition::Strongest: {
      Entity* best = nullptr;
      int bestGrade = 0;
      for (auto& e : entities.refs) {
        Unit* unit = unitOf(e);
        if (!unit) continue;
        int grade = unit->GetGrade();
        bool better = condition == TargetCondition::Weekest ? grade < bestGrade : grade > bestGrade;
        // The first unit is taken whatever its grade, so the initial 0 in bestGrade decides
        // nothing.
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

// Update does not look at the flag, so registered combatants go on being stepped after the end.
void EntityManager::EndGame(Team loseTeam) {
  _loseTeam = loseTeam;
  EntityUpdating = false;
}

void EntityManager::DeadBoss() {
  if (bosses_.holes) bosses_.CloseUp(true);
  if (bosses_.refs.empty()) return;
  Entity* entity = bosses_.refs.front().TryGet();  // the first boss, gone or not
  Boss* boss = entity ? entity->Object().GetComponent<Boss>() : nullptr;
  if (!boss) return;
  RemoveEntity(*boss);
  boss->Dead(*boss);
}

void EntityManager::Update() {
  // The loop walks places and passes over one entry for each entry before it that left: the
  // same as re-reading the length of a list that closes up at once.
  loop_ = {true, 0, 0};
  auto& refs = entities.refs;
  for (;;) {
    while (loop_.next < refs.size() && IsHole(refs[loop_.next])) ++loop_.next;
    if (loop_.next >= refs.size()) break;
    std::size_t at = loop_.next++;
    if (loop_.pass > 0) {
      --loop_.pass;
      continue;
    }
    // A combatant destroyed without leaving the registry is skipped, never stepped.
    if (Entity* entity = refs[at].TryGet()) entity->UpdateLogic();
  }
  loop_.running = false;
  // Of 10 places, 5 holes may stay but 6 are closed up; after the loop there is no place to carry
  // along.
  if (entities.holes * 2 > refs.size()) entities.CloseUp(true);
}

void EntityManager::Roster::Append(Entity& entity, std::uint64_t number) {
  refs.emplace_back(&entity);
  numbers.push_back(number);
}

std::size_t EntityManager::Roster::Find(std::uint64_t number) const {
  auto it = std::lower_bound(numbers.begin(), numbers.end(), number);
  return it != numbers.end() && *it == number ? static_cast<std::size_t>(it - numbers.begin()) : refs.size();
}

void EntityManager::Roster::Vacate(std::size_t at) {
  // The number stays behind to keep the numbers ascending for the binary search. A place may be
  // vacated only once, or holes would count it double.
  refs[at] = nullptr;
  ++holes;
}

std::size_t EntityManager::Roster::CloseUp(bool keepGone, std::size_t place) {
  std::size_t kept = 0, moved = refs.size();
  for (std::size_t i = 0; i < refs.size(); ++i) {
    // The new place is the count of kept entries before it: from A, hole, C, D with place 3, D
    // moves to 2 and 2 is returned.
    if (i == place) moved = kept;
    if (IsHole(refs[i]) || (!keepGone && !refs[i])) continue;
    refs[kept] = refs[i];
    numbers[kept++] = numbers[i];
  }
  if (place >= refs.size()) moved = kept;
  refs.resize(kept);
  numbers.resize(kept);
  holes = 0;
  return moved;
}

void EntityManager::Roster::Clear() {
  refs.clear();
  numbers.clear();
  holes = 0;
}
