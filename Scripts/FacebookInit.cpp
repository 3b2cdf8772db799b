#include "Scripts/FacebookInit.h"

#include "platform/core/World.h"
#include "platform/services/Analytics.h"

void FacebookInit::Awake() {
  ll::AnalyticsOutbox* outbox = GetWorld().Analytics();
  if (!outbox) return;
  ll::SocialService& social = outbox->Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  // The service keeps its callbacks beyond this scene; they reach us only while we exist.
  ll::Ref<FacebookInit> self(this);
  social.Initialize([self] { if (self) self->InitCallback(); },
                    [self](bool isGameShown) { if (self) self->OnVisibilityChanged(isGameShown); });
}

void FacebookInit::InitCallback() {
  ll::AnalyticsOutbox* outbox = GetWorld().Analytics();
  if (outbox && outbox->Social().IsInitialized()) outbox->Social().ActivateApp();
  else GetWorld().GetLog().Error("Failed to Initialize the Facebook SDK");
}

// The pause controller writes the scale anew every frame, so this lasts until its next step.
void FacebookInit::OnVisibilityChanged(bool isGameShown) { GetWorld().SetTimeScale(isGameShown ? 1.f : 0.f); }
