/*
 * Plays an effect as a routine that polls once per frame, then destroys its object; an animator
 * takes precedence over particles.
 */
#include "Scripts/Effect.h"

#include "platform/core/World.h"

void Effect::SetColor(ll::Color color) {
  if (spriteRenderer) spriteRenderer->color = color;
}

ll::Routine Effect::PlayAnimation() {
  if (animator) {
    // The reference is tested again after every wait: if the animator is gone, the loop ends and
    // the object is still destroyed.
    animator->Play("Action");
    while (animator && animator->NormalizedTime() < 1) co_await ll::NextFrame{};
    GetWorld().Destroy(Object());
  } else if (particleSystem) {
    particleSystem->Play();
    while (particleSystem && particleSystem->IsPlaying()) co_await ll::NextFrame{};
    GetWorld().Destroy(Object());
  }
  // Neither: the effect stays, as authored.
}
