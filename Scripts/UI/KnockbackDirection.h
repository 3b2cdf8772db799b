#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Which way a skill knocks the units it hits, as shown by an arrow on its icon.
enum class Direction : int { Up = 0, Down = 1, Left = 2, Right = 3 };

/// One of a skill slot's arrows.
struct KnockbackDirection {
  ::Direction Direction = ::Direction::Up;
  ll::Ref<ll::GameObject> ArrowObj;
};
