#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"

/// Start-up of the social-network service: initialises it and reports the app's activation.
class FacebookInit : public ll::Component {
 public:
  void Awake() override;

  static void Describe(ll::Fields<FacebookInit>&) {}

 private:
  void InitCallback();
  /// While the service's own screens cover the game, time stands still.
  void OnVisibilityChanged(bool isGameShown);
};
