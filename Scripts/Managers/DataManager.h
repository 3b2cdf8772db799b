#pragma once
#include "Scripts/Struct/RunnerData.h"
#include "platform/core/Component.h"

/// Offers the progress reset to the scene's controls.
class DataManager : public ll::Component {
 public:
  RunnerData* runnerData = nullptr;

  void ResetData() {
    if (runnerData) runnerData->ResetData();
  }

  static void Describe(ll::Fields<DataManager>& f) { f("runnerData", &DataManager::runnerData); }
};
