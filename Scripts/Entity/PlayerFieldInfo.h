#pragma once
#include "platform/content/Codec.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

/// One line of the player's field.
struct PlayerFieldInfo {
  float y = 0;  // world y of the moving wall while this line is the top line
  ll::Ref<ll::Animator> animator;  // with the states "Construct" and "Collapse"

  static void Describe(ll::Fields<PlayerFieldInfo>& f) {
    LL_FIELD(f, y);
    LL_FIELD(f, animator).Required();
  }
};
