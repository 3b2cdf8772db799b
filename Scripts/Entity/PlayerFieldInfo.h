#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

/// One line of the player's field.
struct PlayerFieldInfo {
  float y = 0;  // world y of the moving wall while this line is the top line
  ll::Ref<ll::Animator> animator;  // with the states "Construct" and "Collapse"
};
