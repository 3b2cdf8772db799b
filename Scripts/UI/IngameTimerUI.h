#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The fight clock's display: remaining whole seconds and the remaining share.
class IngameTimerUI : public ll::Component {
 public:
  ll::Ref<ll::Slider> slider;
  ll::Ref<ll::Text> timeText;
  float _fightTime = 0;

  void SetFightTime(float fightTime) { _fightTime = fightTime; }
  void TimeUpdate(float timer);

  static void Describe(ll::Fields<IngameTimerUI>& f) {
    LL_FIELD(f, slider);
    LL_FIELD(f, timeText);
  }

 private:
  std::optional<int> shownSeconds_;
};
