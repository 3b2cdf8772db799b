#include "Scripts/Entity/BossMove.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace {
// A boss's middle stays this far from the field's when it stands aside, so that all of it shows.
constexpr float kRoom = 3.9f;
}  // namespace

void BossMove::Init(const MoveData& moveData, ll::GameObject& root) {
  _moveData = &moveData;
  _entityTf = &root;
  targetPosition = root.Position();
}

void BossMove::ToAttackMove(ll::Vec3 pos) {
  targetPosition = pos + attackoffset;
  const float x = targetPosition.x + side;
  if (side != 0 && std::abs(x) > kRoom) targetPosition.x = std::clamp(targetPosition.x + otherSide, -kRoom, kRoom);
  else targetPosition.x = x;
}

void BossMove::UpdateState() {
  ll::Vec3 at = _entityTf->Position();
  movePos = (targetPosition - at) * (_moveData->Speed * GetWorld().Time().delta);
  _entityTf->SetPosition(at + movePos);
}
