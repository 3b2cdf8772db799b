#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// A shot that flies straight to a fixed aim point near its target and damages the target there.
class Projectile : public ll::Component {
 public:
  ll::Ref<ll::GameObject> _nearestTarget;
  float _damage = 0;
  float _speed = 0;  // world units per second
  ll::Vec3 _randomOffsetPos;  // the aim point: the target's position at firing plus the offset

  /// Fixes the aim point and turns the shot's +x axis towards it.
  void Init(ll::GameObject& target, float damage, float speed, ll::Vec3 randomOffset);
  /// Vanishes with its target; otherwise hits on arrival, else flies on.
  void Update() override;

  static void Describe(ll::Fields<Projectile>&) {}
};
