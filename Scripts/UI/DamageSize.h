#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

/// Sizes a damage number by the hit it shows: a hit of `baseDamage` keeps the label's authored
/// size, each doubling adds `growthPerDoubling` of it, up to `largest` times; smaller hits shrink to
/// `smallest`. A merged unit's blows then stand out of the heap of small ones.
class DamageSize : public ll::Component {
 public:
  ll::Ref<ll::Text> label;
  float baseDamage = 10;
  float growthPerDoubling = 0.25f;
  float smallest = 0.8f;
  float largest = 1.8f;

  /// The label's text is written right after the number is made, so it is read on its first frame.
  void Start() override;

  static void Describe(ll::Fields<DamageSize>& f) {
    LL_FIELD(f, label).Required();
    LL_FIELD(f, baseDamage).Above(0);
    LL_FIELD(f, growthPerDoubling);
    LL_FIELD(f, smallest).Above(0);
    LL_FIELD(f, largest).Above(0);
  }
};
