#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

/// Shows and hides the tutorial panel; the game is paused while it shows.
class TutorialManager : public ll::Component {
 public:
  ll::Ref<ll::Button> tutoButton;
  ll::Ref<ll::Button> backButton;
  ll::Ref<ll::GameObject> tutorialPanel;

  void Start() override;
  /// Opens the panel and pauses the game.
  void ShowTutorial();
  /// Closes the panel and lets the game run.
  void HideTutorial();

  static void Describe(ll::Fields<TutorialManager>& f) {
    LL_FIELD(f, tutoButton).Required();
    LL_FIELD(f, backButton).Required();
    LL_FIELD(f, tutorialPanel).Required();
  }

 private:
  void SetPaused(bool paused);
};
