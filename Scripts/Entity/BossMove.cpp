/*
 * Eases a boss's root towards a stored attack spot.
 */
#include "Scripts/Entity/BossMove.h"

#include "platform/core/World.h"

void BossMove::Init(const MoveData& moveData, ll::GameObject& root) {
  _moveData = &moveData;
  _entityTf = &root;
  targetPosition = root.Position();
}

void BossMove::ToAttackMove(ll::Vec3 pos) {
  targetPosition = pos + attackoffset;
}

void BossMove::UpdateState() {
  ll::Vec3 at = _entityTf->Position();
  // Speed 2 over 0.1 s covers 0.2 of the remaining way, so the steps shrink as the boss nears.
  movePos = (targetPosition - at) * (_moveData->Speed * GetWorld().Time().delta);
  _entityTf->SetPosition(at + movePos);
}
