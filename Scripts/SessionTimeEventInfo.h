#pragma once
#include <string>

/// One play-time milestone: when it is due and how each analytics service names it.
struct SessionTimeEventInfo {
  int Minute = 0;
  std::string AdjustToken;
  std::string FBEventKey;
};
