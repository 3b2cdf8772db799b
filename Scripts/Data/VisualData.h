#pragma once
#include "platform/content/ObjectTree.h"

/// The combatant's body and the small interface image of a unit.
struct VisualData {
  ll::ObjectTree* fab = nullptr;
  ll::ObjectTree* faceImageFab = nullptr;

  static void Describe(ll::Fields<VisualData>& f) {
    f("fab", &VisualData::fab)("faceImageFab", &VisualData::faceImageFab);
  }
};
