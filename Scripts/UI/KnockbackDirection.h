#pragma once
#include "platform/content/Codec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Which way a skill knocks the units it hits, as shown by an arrow on its icon.
LL_ENUM(Direction, Up = 0, Down = 1, Left = 2, Right = 3);

/// One of a skill slot's arrows.
struct KnockbackDirection {
  ::Direction Direction = ::Direction::Up;
  ll::Ref<ll::GameObject> ArrowObj;

  static void Describe(ll::Fields<KnockbackDirection>& f) {
    LL_FIELD(f, Direction);
    LL_FIELD(f, ArrowObj).Required();
  }
};
