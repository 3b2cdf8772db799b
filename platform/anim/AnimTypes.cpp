/*
 * Adds the animation types to a registry once: when the "Animation" kind is already there, a
 * repeated call changes nothing.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/AnimatorChecks.h"
#include "platform/anim/Animator.h"
#include "platform/content/TypeRegistry.h"

namespace ll {

void RegisterAnimTypes(TypeRegistry& registry) {
  if (registry.FindKind("Animation")) return;
  RegisterAnimationKind(registry);
  registry.AddComponent<Animator>();
  registry.AddValidator(CheckAnimatorEvents);
}

}  // namespace ll
