#pragma once
#include "Scripts/Data/ActionAnimationType.h"
#include "Scripts/Data/SoundType.h"

/// The animation state a boss plays for an attack, and the sound its hit makes.
struct AttackAnimation {
  const char* state;
  SoundType sound;
};

/// The attack animation of that type; nullptr for a value without one.
inline const AttackAnimation* AttackAnimationOf(ActionAnimationType type) {
  static constexpr AttackAnimation kNone{"Attack", SoundType::BossAttack}, kFire{"Fire", SoundType::BossFire},
      kKick{"Kick", SoundType::BossKick}, kHorizontal{"Horizontal", SoundType::BossHorizontalAttack},
      kPick{"Pick", SoundType::BossPick}, kSpecial{"Special", SoundType::BossAttack};
  switch (type) {
    case ActionAnimationType::None: return &kNone;
    case ActionAnimationType::Fire: return &kFire;
    case ActionAnimationType::Kick: return &kKick;
    case ActionAnimationType::Horizontal: return &kHorizontal;
    case ActionAnimationType::Pick: return &kPick;
    case ActionAnimationType::Special: return &kSpecial;
  }
  return nullptr;
}
