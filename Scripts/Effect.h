#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

/// A short visual effect: plays once and removes itself.
class Effect : public ll::Component {
 public:
  ll::Ref<ll::Animator> animator;              // with a state "Action"; may be absent
  ll::Ref<ll::SpriteRenderer> spriteRenderer;  // needed only by tinted effects
  ll::Ref<ll::ParticleSystem> particleSystem;  // may be absent

  void Play() { StartRoutine(PlayAnimation()); }
  void SetColor(ll::Color color);

  static void Describe(ll::Fields<Effect>& f) {
    LL_FIELD(f, animator);
    LL_FIELD(f, spriteRenderer);
    LL_FIELD(f, particleSystem);
  }

 private:
  /// One pass of the "Action" animation, else the particles until they stop; then the effect goes.
  ll::Routine PlayAnimation();
};
