#pragma once
#include "Scripts/Data/EffectData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Effect;

/// The shared effect service: plays an effect of the current catalogue at a world position.
class EffectPlayer : public ll::Component {
 public:
  /// The shared service; the first one created keeps the place.
  static ll::Ref<EffectPlayer> Instance;

  const EffectData* effectss = nullptr;  // set through Init, by each boss

  void Awake() override;
  void Init(const EffectData* effectData) { effectss = effectData; }
  void PlayEffect(EffectType effectType, ll::Vec3 pos);
  /// At `tf`'s position, tinted.
  void PlayEffect(EffectType effectType, const ll::GameObject& tf, ll::Color color);

  static void Describe(ll::Fields<EffectPlayer>&) {}

 private:
  /// The effect created at `pos`, or nullptr when the catalogue has no template for the type.
  Effect* Create(EffectType effectType, ll::Vec3 pos);
};
