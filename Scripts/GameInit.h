#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

/// Start-up: fixes the frame rate and starts the music. Needs the sound service created before it.
class GameInit : public ll::Component {
 public:
  void Awake() override;

  static void Describe(ll::Fields<GameInit>&) {}
};
