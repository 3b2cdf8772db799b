/*
 * Asking the registry first keeps an already added entity from gaining a second entry.
 */
#include "Scripts/Entity/Entity.h"

#include "Scripts/Managers/EntityManager.h"

void Entity::Start() {
  if (!EntityManager::ExistEntity(*this)) EntityManager::AddEntity(*this);
}
