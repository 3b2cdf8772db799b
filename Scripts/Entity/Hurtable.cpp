/*
 * Unregistering comes first, so a dead unit is not stepped into a second death sequence during
 * DeadDelay.
 */
#include "Scripts/Entity/Hurtable.h"

#include "Scripts/Managers/EntityManager.h"

void Hurtable::Dead(Entity& entity) {
  EntityManager::RemoveEntity(entity);
  hp->Dead(entity);
}
