#pragma once
#include "Scripts/Entity/Hurtable.h"
#include "platform/content/ObjectTree.h"
#include "platform/ui/Image.h"

/// The combatant's body and the small interface image of a unit.
struct VisualData {
  const ll::ObjectTree* fab = nullptr;
  const ll::ObjectTree* faceImageFab = nullptr;

  static void Describe(ll::Fields<VisualData>& f) {
    LL_FIELD(f, fab).About("the body template");
    // A face is an interface picture: a body that fights would look for a battlefield there.
    LL_FIELD(f, faceImageFab)
        .Carrying<ll::Image>()
        .CarryingNone<Hurtable>()
        .About("the interface template drawn on cells and purchase buttons");
  }
};
