#pragma once
#include "platform/content/ObjectTree.h"

/// The combatant's body and the small interface image of a unit.
struct VisualData {
  const ll::ObjectTree* fab = nullptr;
  const ll::ObjectTree* faceImageFab = nullptr;

  static void Describe(ll::Fields<VisualData>& f) {
    LL_FIELD(f, fab).About("the body template");
    LL_FIELD(f, faceImageFab).About("the interface template drawn on cells and purchase buttons");
  }
};
