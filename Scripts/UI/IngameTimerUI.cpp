#include "Scripts/UI/IngameTimerUI.h"

#include <algorithm>
#include <climits>
#include <string>

void IngameTimerUI::TimeUpdate(float timer) {
  // Truncation toward zero: 60 s reads 59 after the first frame and 0 during the last second. A
  // fight authored to last ages reads the largest int, not whatever an out-of-range cast gives.
  int seconds = static_cast<int>(std::clamp<double>(_fightTime - timer, INT_MIN, INT_MAX));
  if (timeText && shownSeconds_ != seconds) {
    shownSeconds_ = seconds;
    timeText->SetText(std::to_string(seconds));
  }
  if (slider) slider->SetValue(1 - timer / _fightTime);
}
