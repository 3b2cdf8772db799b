#include "Scripts/Entity/PlayerField.h"

#include <string>

#include "Scripts/Managers/EntityManager.h"
#include "platform/core/World.h"

void PlayerField::Init(const PlayerFieldData& fieldData, ll::GameObject& moveWall, AttackPosition& attackPosition) {
  _playerFieldData = &fieldData;
  _attackPosition = &attackPosition;
  _moveWall = &moveWall;
  nowTop = 0;
  SetTeam(Team::Player);
  // The check refuses a field without lines; one that comes anyway stands and never falls.
  if (playerFieldData.empty()) GetWorld().GetLog().Error("PlayerField.Init() : the field has no line");
  InitHp(fieldData.hpData, [this](float hpPercent) { UpdateState(hpPercent); });
  InitMoveWall();
  EntityManager::AddEntity(*this);
}

void PlayerField::InitMoveWall() {
  for (auto& line : playerFieldData)
    if (line.animator) line.animator->Play("Construct");
  MoveWallToTop();
}

void PlayerField::UpdateState(float hpPercent) {
  // A fallen field takes its last blows without anything left to collapse.
  if (nowTop >= LineCount()) return;
  const auto& thresholds = _playerFieldData->collapseLine;
  if (static_cast<std::size_t>(nowTop) >= thresholds.size()) {
    GetWorld().GetLog().Error("PlayerField.UpdateState() : collapseLine has no entry for line " + std::to_string(nowTop));
    return;
  }
  if (hpPercent <= thresholds[static_cast<std::size_t>(nowTop)]) CollapseWall();
}

void PlayerField::CollapseWall() {
  auto& line = playerFieldData[static_cast<std::size_t>(nowTop)];
  if (line.animator) line.animator->Play("Collapse");
  ++nowTop;
  if (_attackPosition) _attackPosition->SetTop(nowTop);
  if (nowTop >= LineCount()) {
    EntityManager::EndGame(Team::Player);
    return;
  }
  MoveWallToTop();
}

void PlayerField::MoveWallToTop() {
  // With no line left standing (a field that fell while it was being built) the wall stays put.
  if (!_moveWall || nowTop >= LineCount()) return;
  ll::Vec3 at = _moveWall->Position();
  _moveWall->SetPosition({at.x, playerFieldData[static_cast<std::size_t>(nowTop)].y, at.z});
}
