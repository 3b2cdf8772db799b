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
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/SFXData.h"
#include "Scripts/Struct/RunnerData.h"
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

  registry.AddValidator(CheckStageCatalogues);
}
