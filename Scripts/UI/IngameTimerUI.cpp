#include "Scripts/UI/IngameTimerUI.h"

#include <string>

void IngameTimerUI::TimeUpdate(float timer) {
  // Truncation toward zero: 60 s reads 59 after the first frame and 0 during the last second.
  int seconds = static_cast<int>(_fightTime - timer);
  if (timeText && shownSeconds_ != seconds) {
    shownSeconds_ = seconds;
    timeText->SetText(std::to_string(seconds));
  }
  if (slider) slider->SetValue(1 - timer / _fightTime);
}
