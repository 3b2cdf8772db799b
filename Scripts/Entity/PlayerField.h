#pragma once
#include <vector>

#include "Scripts/Data/PlayerFieldData.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/PlayerFieldInfo.h"
#include "Scripts/Patturn/AttackPosition.h"

/// The wall behind the player's units: its lines collapse one by one from the top as its health
/// falls, and the fall of the last one loses the stage. It never dies the ordinary way.
class PlayerField : public Entity {
 public:
  std::vector<PlayerFieldInfo> playerFieldData;  // the lines, the top one (first to go) first
  const PlayerFieldData* _playerFieldData = nullptr;
  ll::Ref<AttackPosition> _attackPosition;
  ll::Ref<ll::GameObject> _moveWall;
  int nowTop = 0;  // the current top line; equals the number of lines once the field has fallen

  /// Builds the field at full health with its wall at the top line, and registers it.
  void Init(const PlayerFieldData& fieldData, ll::GameObject& moveWall, AttackPosition& attackPosition);
  /// The health listener: collapses the top line when the fraction has reached its threshold.
  void UpdateState(float hpPercent);
  /// The field's defeat comes from its lines, not from a logic step.
  void UpdateLogic() override {}

  static void Describe(ll::Fields<PlayerField>& f) {
    Entity::Describe(f);
    LL_FIELD(f, playerFieldData).NotEmpty();
  }

 private:
  int LineCount() const { return static_cast<int>(playerFieldData.size()); }
  void InitMoveWall();
  void CollapseWall();
  void MoveWallToTop();
};
