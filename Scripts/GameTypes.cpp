#include "Scripts/GameTypes.h"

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
#include "Scripts/Managers/DataManager.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Managers/IngameTimer.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/UI/IngameTimerUI.h"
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
  if (registry.FindKind("StageEntityData")) return;  // tests and the app may both ask

  registry.AddRecord<EntityData>("EntityData");
  registry.AddRecord<MergeGridData>("MergeGridData");
  registry.AddRecord<PlayerFieldData>("PlayerFieldData");
  registry.AddRecord<StageEntityData>("StageEntityData");
  registry.AddRecord<StageWaveData>("StageWaveData");
  registry.AddRecord<RunnerData>("RunnerData");
  registry.AddRecord<SFXData>("SFXData");
  registry.AddRecord<EffectData>("EffectData");

  registry.AddComponent<EntityManager>("EntityManager");
  registry.AddComponent<SoundManager>("SoundManager");
  registry.AddComponent<EffectPlayer>("EffectPlayer");
  registry.AddComponent<Effect>("Effect");
  registry.AddComponent<StageRunner>("StageRunner");
  registry.AddComponent<GameInit>("GameInit");
  registry.AddComponent<DataManager>("DataManager");
  registry.AddComponent<IngameCost>("IngameCost");
  registry.AddComponent<IngameTimer>("IngameTimer");
  registry.AddComponent<IngameTimerUI>("IngameTimerUI");
  registry.AddComponent<TextModule>("TextModule");
  registry.AddComponent<TextSpawner>("TextSpawner");
  registry.AddComponent<SpawnTextElement>("SpawnTextElement");
  registry.AddComponent<Hp>("Hp");
  registry.AddComponent<Unit>("Unit");
  registry.AddComponent<Attacker>("Attacker");
  registry.AddComponent<Move>("Move");
  registry.AddComponent<Projectile>("Projectile");
  registry.AddComponent<EntitySpawner>("EntitySpawner");
  registry.AddComponent<TowerSpawner>("TowerSpawner");
  registry.AddComponent<Tower>("Tower");

  registry.AddValidator(CheckStageCatalogues);
  registry.AddValidator(CheckUnitRecords);
}
