/*
 * Enters the boss side's types and cross-file checks in the type registry through one call.
 * Records and components are added by type, validators as plain functions that take the content
 * database and the error list.
 */
#include "Scripts/BossTypes.h"

#include "Scripts/BossChecks.h"
#include "Scripts/BossSpawner.h"
#include "Scripts/Data/BossData.h"
#include "Scripts/Data/SkillIconData.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/BossAttacker.h"
#include "Scripts/Entity/BossMove.h"
#include "Scripts/Entity/PhaseAction.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/Patturn/TargetPosition.h"
#include "Scripts/PlayerFieldSpawner.h"
#include "Scripts/UI/BossHpUI.h"
#include "Scripts/UI/SkillElement.h"
#include "Scripts/UI/SkillIconUI.h"
#include "platform/content/TypeRegistry.h"

void RegisterBossTypes(ll::TypeRegistry& registry) {
  // The checks also read EntityData and PlayerFieldData records, which are not registered in this
  // function.
  registry.AddRecord<BossData>();
  registry.AddRecord<SkillIconData>();

  registry.AddComponent<PlayerField>();
  registry.AddComponent<PlayerFieldSpawner>();
  registry.AddComponent<Boss>();
  registry.AddComponent<BossMove>();
  registry.AddComponent<BossAttacker>();
  registry.AddComponent<BossSpawner>();
  registry.AddComponent<BossHpUI>();
  registry.AddComponent<SkillIconUI>();
  registry.AddComponent<SkillElement>();
  registry.AddComponent<PhaseAction>();
  registry.AddComponent<AttackPosition>();
  registry.AddComponent<TargetPosition>();

  // Some checks lean on others: CheckTargetPositionIndexes silently skips a range action without
  // its data, which CheckBossActionParts reports, and CheckBossAttackStates skips a boss without a
  // body template, which CheckBossBodies reports. Removing one here can leave such a gap untold.
  registry.AddValidator(CheckBossBodies);
  registry.AddValidator(CheckBossActionParts);
  registry.AddValidator(CheckTargetPositionIndexes);
  registry.AddValidator(CheckTargetPositionShapes);
  registry.AddValidator(CheckCollapseLines);
  registry.AddValidator(CheckFieldRows);
  registry.AddValidator(CheckSkillIcons);
  registry.AddValidator(CheckBossEffects);
  registry.AddValidator(CheckPhaseBanner);
  registry.AddValidator(CheckBossAttackStates);
}
