/*
 * Passes one data record to the unit's parts, then steps them until its health runs out.
 */
#include "Scripts/Entity/Unit.h"

void Unit::Init(Team team, const EntityData& entityData, ll::GameObject& target) {
  SetTeam(team);
  MarkSetUp();
  InitHp(entityData.hpData, animator);
  SetEntityData(entityData, target);
}

void Unit::SetEntityData(const EntityData& entityData, ll::GameObject& target) {
  move->Init(entityData.moveData, Object(), animator);
  attacker->Init(entityData.attackerData, *move, _team, Object(), animator, target);
  // Scale sizes the body only: speed and range stay as authored.
  col->radius *= entityData.scale;
  // Scales the current size, as with the radius: a second Init at scale 2 would give 4.
  sizeObj->SetLocalScale(sizeObj->LocalScale() * entityData.scale);
  grade = entityData.cellGrade;
}

void Unit::UpdateLogic() {
  if (!LeaveUnlessSetUp()) return;
  // Checked first, so a dead unit neither attacks nor walks.
  if (IsDead()) {
    Dead(*this);
    return;
  }
  attacker->UpdateState();
  move->UpdateState();
}
