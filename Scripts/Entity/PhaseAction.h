#pragma once
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

/// The phase banner: an animated element that plays "Phase0" when a stage starts and "Phase" with
/// the number of every phase a boss enters.
class PhaseAction : public ll::Component {
 public:
  /// The shared banner: the first one created keeps the place, a later one is left alone.
  static ll::Ref<PhaseAction> Instance;

  ll::Ref<ll::Animator> animator;

  void Awake() override {
    if (!Instance) Instance = this;
  }
  void Play(std::string_view animationName) { animator->Play(animationName); }

  static void Describe(ll::Fields<PhaseAction>& f) { LL_FIELD(f, animator).Required(); }
};
