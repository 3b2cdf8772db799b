#pragma once
#include "platform/content/Codec.h"

/// The player's progress: the stage to play next and whether the tutorial was shown. Lives in
/// memory for the run of the app; never stored.
struct RunnerData {
  int SelectStage = 0;
  bool ShowTutorial = false;

  void ResetData() {
    SelectStage = 1;
    ShowTutorial = false;
  }

  static void Describe(ll::Fields<RunnerData>& f) {
    LL_FIELD(f, SelectStage);
    LL_FIELD(f, ShowTutorial);
  }
};
