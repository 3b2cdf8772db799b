#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

/// Shows its image while the game runs slowed down (a finger on the screen) and hides it at full
/// speed and in a pause, so the player sees why everything crawls while a cell is dragged.
class SlowMotionSign : public ll::Component {
 public:
  ll::Ref<ll::Image> sign;

  void Update() override;

  static void Describe(ll::Fields<SlowMotionSign>& f) { LL_FIELD(f, sign).Required(); }
};
