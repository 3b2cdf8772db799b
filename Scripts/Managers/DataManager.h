#pragma once
#include "Scripts/Struct/RunnerData.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"

/// Offers the progress reset to the scene's controls.
class DataManager : public ll::Component {
 public:
  const RunnerData* runnerData = nullptr;

  void ResetData() {
    if (runnerData) GetWorld().LiveCopy(*runnerData).ResetData();
  }

  static void Describe(ll::Fields<DataManager>& f) {
    LL_FIELD(f, runnerData);
  }
};
