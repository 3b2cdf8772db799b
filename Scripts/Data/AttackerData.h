#pragma once
#include "Scripts/Data/SoundType.h"
#include "Scripts/Entity/Projectile.h"
#include "platform/content/ObjectTree.h"

/// One attack, for units and bosses.
struct AttackerData {
  float Damage = 0;
  float Range = 0;     // compared with the vertical distance to the target line
  float Recovery = 0;  // seconds before the next attack can start
  const ll::ObjectTree* Projectile = nullptr;  // when set, each attack fires it instead of hitting at once
  float ProjectileSpeed = 0;
  SoundType ProjectileSoundType = SoundType::None;
  float radius = 0;  // above 0 (and no projectile): the hit strikes everyone this close to the target

  static void Describe(ll::Fields<AttackerData>& f) {
    LL_FIELD(f, Damage);
    LL_FIELD(f, Range);
    LL_FIELD(f, Recovery);
    LL_FIELD(f, Projectile).Carrying<::Projectile>();
    LL_FIELD(f, ProjectileSpeed);
    LL_FIELD(f, ProjectileSoundType);
    LL_FIELD(f, radius);
  }
};
