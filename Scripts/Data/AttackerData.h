#pragma once
#include "Scripts/Data/SoundType.h"
#include "platform/content/ObjectTree.h"

/// One attack, for units and bosses.
struct AttackerData {
  float Damage = 0;
  float Range = 0;     // compared with the vertical distance to the target line
  float Recovery = 0;  // seconds before the next attack can start
  ll::ObjectTree* Projectile = nullptr;  // when set, each attack fires it instead of hitting at once
  float ProjectileSpeed = 0;
  SoundType ProjectileSoundType = SoundType::None;
  float radius = 0;  // above 0 (and no projectile): the hit strikes everyone this close to the target

  static void Describe(ll::Fields<AttackerData>& f) {
    f("Damage", &AttackerData::Damage)("Range", &AttackerData::Range)("Recovery", &AttackerData::Recovery)(
        "Projectile", &AttackerData::Projectile)("ProjectileSpeed", &AttackerData::ProjectileSpeed)(
        "ProjectileSoundType", &AttackerData::ProjectileSoundType)("radius", &AttackerData::radius);
  }
};
