#pragma once
#include "Scripts/UI/IngameTimerUI.h"
#include "platform/core/Component.h"

/// The fight clock: counts the stage's fight time up and reports a loss once it is used up.
class IngameTimer : public ll::Component {
 public:
  ll::Ref<IngameTimerUI> ingameTimerUI;
  float _fightTime = 0;
  float timer = 0;

  void Init(float fightTime);
  void TimeUpdate();
  bool IsEnd() const { return timer >= _fightTime; }

  static void Describe(ll::Fields<IngameTimer>& f) {
    LL_FIELD(f, ingameTimerUI);
  }
};
