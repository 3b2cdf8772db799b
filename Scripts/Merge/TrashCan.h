#pragma once
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvent.h"

/// A drop target that throws a dragged cell away; shown only while a cell is dragged.
class TrashCan : public ll::Component, public ll::DropHandler {
 public:
  ll::Ref<ll::GameObject> onoffBackground;  // shown and hidden together with the can
  ll::Event<> OnDropEvent;

  void OnDrop(const ll::PointerEvent& event) override;
  /// Shows or hides the can and its background.
  void OnOff(bool isOn);

  static void Describe(ll::Fields<TrashCan>& f) { LL_FIELD(f, onoffBackground); }
};
