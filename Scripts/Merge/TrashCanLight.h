#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

/// Lights the trash can while a dragged cell is over it, so the player knows a release here throws
/// the cell away.
class TrashCanLight : public ll::Component {
 public:
  ll::Ref<ll::RectTransform> area;  // where a release lands on the can
  ll::Ref<ll::Image> light;

  void Update() override;

  static void Describe(ll::Fields<TrashCanLight>& f) {
    LL_FIELD(f, area).Required();
    LL_FIELD(f, light).Required();
  }
};
