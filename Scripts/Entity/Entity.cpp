/*
 * Adds a starting entity to the registry unless it is there already, and takes out one whose setup
 * check fails.
 */
#include "Scripts/Entity/Entity.h"

#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

void Entity::Start() {
  if (!EntityManager::ExistEntity(*this)) EntityManager::AddEntity(*this);
}

bool Entity::LeaveUnlessSetUp() {
  if (setUp_) return true;
  GetWorld().GetLog().Error(Object().Path() + ": a combatant that no fight set up (its template used where no body belongs) is left out of the fight");
  EntityManager::RemoveEntity(*this);
  return false;
}
