/*
 * Instantiates the field template under the spawner's own object and hands the copy its data, the
 * move wall and the attack positions. A copy without a PlayerField is logged and destroyed, so no
 * unusable field stays behind.
 */
#include "Scripts/PlayerFieldSpawner.h"

#include "Scripts/Entity/PlayerField.h"
#include "platform/core/World.h"

void PlayerFieldSpawner::SpawnPlayerField(const PlayerFieldData& fieldData, AttackPosition& attackPosition,
                                          ll::GameObject& moveWall) {
  auto& world = GetWorld();
  ll::GameObject& object = world.Instantiate(*playerFieldFab, &Object());
  auto* field = object.GetComponent<PlayerField>();
  if (!field) {
    world.GetLog().Error("PlayerFieldSpawner.SpawnPlayerField() : playerFieldFab has no PlayerField");
    world.Destroy(object);
    return;
  }
  field->Init(fieldData, moveWall, attackPosition);
}
