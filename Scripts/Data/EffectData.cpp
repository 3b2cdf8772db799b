/*
 * Scans in list order; a matching entry with an unset Prefab returns null without logging.
 */
#include "Scripts/Data/EffectData.h"

#include "platform/core/World.h"

const ll::ObjectTree* EffectData::GetEffectPrefab(EffectType type) const {
  for (auto& effect : Effects)
    if (effect.Type == type) return effect.Prefab;
  ll::World::Current().GetLog().Error("EffectData에 해당하는 타입이 없습니다.");
  return nullptr;
}
