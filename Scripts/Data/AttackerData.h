/*
 * Holds the numbers of one attack, where the projectile template decides between a shot and a
 * direct hit, and describes them to the content system for unit and boss records alike.
 */
#pragma once
#include "Scripts/Data/SoundType.h"
#include "Scripts/Entity/Projectile.h"
#include "platform/content/ObjectTree.h"

/// One attack, for units and bosses.
struct AttackerData {
  float Damage = 0;
  float Range = 0;
  float Recovery = 0;
  const ll::ObjectTree* Projectile = nullptr;
  float ProjectileSpeed = 0;
  SoundType ProjectileSoundType = SoundType::None;
  float radius = 0;

  static void Describe(ll::Fields<AttackerData>& f) {
    LL_FIELD(f, Damage).About("health taken from each target a hit strikes");
    LL_FIELD(f, Range).About("how close the target must be to attack, compared with the vertical distance to its line");
    LL_FIELD(f, Recovery).About("seconds before the next attack can start");
    // The leading :: reaches the global Projectile type, because inside this struct the plain name
    // means the template field declared above.
    LL_FIELD(f, Projectile).Carrying<::Projectile>().About("when set, each attack fires it instead of hitting at once");
    LL_FIELD(f, ProjectileSpeed).About("world units a second");
    LL_FIELD(f, ProjectileSoundType).About("the sound a shot makes as it leaves");
    LL_FIELD(f, radius).About("above 0 (and no projectile): the hit strikes everyone this close to the target");
  }
};
