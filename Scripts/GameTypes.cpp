/*
 * Fills a type registry with the game's data records, its components and the checks on its
 * content, in that order, through one function. The first call does the work; a later call on the
 * same registry finds a known record kind and returns before adding anything. Three helper
 * functions add further types at the end, so they run behind the same guard.
 */
#include "Scripts/GameTypes.h"

#include "Scripts/BossTypes.h"
#include "Scripts/Data/CatalogueChecks.h"
#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/MergeGridData.h"
#include "Scripts/Data/PlayerFieldData.h"
#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Data/StageWaveData.h"
#include "Scripts/Data/EffectData.h"
#include "Scripts/Effect.h"
#include "Scripts/Managers/EffectPlayer.h"
#include "Scripts/GameInit.h"
#include "Scripts/ShellTypes.h"
#include "Scripts/Managers/DataManager.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Managers/IngameTimer.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/Merge/MergeTypes.h"
#include "Scripts/UI/IngameTimerUI.h"
#include "Scripts/UI/DamageSize.h"
#include "Scripts/UI/MoneyText.h"
#include "Scripts/UI/SpawnTextElement.h"
#include "Scripts/UI/TextSpawner.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/SFXData.h"
#include "Scripts/Struct/RunnerData.h"
#include "Scripts/Entity/Attacker.h"
#include "Scripts/Entity/Hp.h"
#include "Scripts/Entity/Move.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/EntitySpawner.h"
#include "Scripts/Tower.h"
#include "Scripts/TowerSpawner.h"
#include "platform/content/TypeRegistry.h"

void RegisterGameTypes(ll::TypeRegistry& registry) {
  // One kind stands for the whole set: the name tested has to stay that of a record added below,
  // or a second call would register everything again.
  if (registry.FindKind("StageEntityData")) return;  // tests and the app may both ask

  registry.AddRecord<EntityData>();
  registry.AddRecord<MergeGridData>();
  registry.AddRecord<PlayerFieldData>();
  registry.AddRecord<StageEntityData>();
  registry.AddRecord<StageWaveData>();
  registry.AddRecord<RunnerData>();
  registry.AddRecord<SFXData>();
  registry.AddRecord<EffectData>();

  // A component class needs its line here or in one of the helpers below before the registry knows
  // it, whatever its Describe lists.
  registry.AddComponent<EntityManager>();
  registry.AddComponent<SoundManager>();
  registry.AddComponent<EffectPlayer>();
  registry.AddComponent<Effect>();
  registry.AddComponent<StageRunner>();
  registry.AddComponent<GameInit>();
  registry.AddComponent<DataManager>();
  registry.AddComponent<IngameCost>();
  registry.AddComponent<IngameTimer>();
  registry.AddComponent<IngameTimerUI>();
  registry.AddComponent<TextModule>();
  registry.AddComponent<TextSpawner>();
  registry.AddComponent<SpawnTextElement>();
  registry.AddComponent<DamageSize>();
  registry.AddComponent<Hp>();
  registry.AddComponent<Unit>();
  registry.AddComponent<Attacker>();
  registry.AddComponent<Move>();
  registry.AddComponent<Projectile>();
  registry.AddComponent<EntitySpawner>();
  registry.AddComponent<TowerSpawner>();
  registry.AddComponent<Tower>();

  // The checks are handed over as functions and not called here, so this function itself reports
  // nothing about the content.
  registry.AddValidator(CheckStageNumbers);
  registry.AddValidator(CheckProgressStartsInTheCatalogue);
  registry.AddValidator(CheckStagesSellUnits);
  registry.AddValidator(CheckUnitBodies);
  registry.AddValidator(CheckWavesSendABoss);
  RegisterMergeTypes(registry);
  RegisterBossTypes(registry);
  RegisterShellTypes(registry);
}
