/*
 * Creates effects from the catalogue's prefabs and plays them. Both PlayEffect forms go through
 * Create and do nothing more when it returns null. A missing effect is therefore logged without
 * stopping the caller.
 */
#include "Scripts/Managers/EffectPlayer.h"

#include "Scripts/Data/EnumText.h"
#include "Scripts/Effect.h"
#include "Scripts/Managers/SharedInstance.h"
#include "platform/core/World.h"

ll::Ref<EffectPlayer> EffectPlayer::Instance;

void EffectPlayer::Awake() { TakeSharedInstance(Instance, *this); }

Effect* EffectPlayer::Create(EffectType effectType, ll::Vec3 pos) {
  // No boss has handed over a catalogue yet: nothing to look up, and nothing to show.
  const ll::ObjectTree* prefab = effectss ? effectss->GetEffectPrefab(effectType) : nullptr;
  // A missing catalogue and a type without a prefab both end here, with the same message.
  if (!prefab) {
    GetWorld().GetLog().Error("Effect Fab not found / Type:" + EnumName(effectType));
    return nullptr;
  }
  // The player's own object is passed as the parent, so the effects hang under it and not under
  // whatever was hit.
  auto& object = GetWorld().Instantiate(*prefab, pos, ll::Quat{}, &Object());
  return object.GetComponent<Effect>();
}

void EffectPlayer::PlayEffect(EffectType effectType, ll::Vec3 pos) {
  if (Effect* effect = Create(effectType, pos)) effect->Play();
}

void EffectPlayer::PlayEffect(EffectType effectType, const ll::GameObject& tf, ll::Color color) {
  if (Effect* effect = Create(effectType, tf.Position())) {
    // The colour is set before Play, so the effect starts out tinted.
    effect->SetColor(color);
    effect->Play();
  }
}
