#pragma once
#include <vector>

#include "Scripts/Data/EffectType.h"
#include "Scripts/Effect.h"
#include "Scripts/Entity/Hurtable.h"
#include "platform/content/ObjectTree.h"

/// One effect of a catalogue: its kind and the template to play.
struct EffectObj {
  EffectType Type = EffectType::None;
  const ll::ObjectTree* Prefab = nullptr;

  static void Describe(ll::Fields<EffectObj>& f) {
    LL_FIELD(f, Type);
    LL_FIELD(f, Prefab).Carrying<Effect>().CarryingNone<Hurtable>();
  }
};

/// An effect catalogue; each boss brings its own.
struct EffectData {
  std::vector<EffectObj> Effects;

  /// The template of the first entry of that kind (which may be unset); nullptr with an error line
  /// when no entry has the kind.
  const ll::ObjectTree* GetEffectPrefab(EffectType type) const;

  static void Describe(ll::Fields<EffectData>& f) {
    LL_FIELD(f, Effects);
  }
};
