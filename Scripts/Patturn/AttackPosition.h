#pragma once
#include <vector>

#include "Scripts/Patturn/TargetPosition.h"
#include "platform/core/Component.h"

/// The numbered set of places over the player's field that the boss's skills strike. Index 0 is
/// also the marker of every targeted skill.
class AttackPosition : public ll::Component {
 public:
  std::vector<ll::Ref<TargetPosition>> transforms;

  /// The position of that index, or nullptr with an error line when there is none.
  TargetPosition* GetTargetPosition(int index) const;
  /// Every position takes its current place as its base and hides its indicators.
  void Init();
  /// Every position takes the row of the field's new top line the next time it is placed.
  void SetTop(int nowTop);

  static void Describe(ll::Fields<AttackPosition>& f) { LL_FIELD(f, transforms); }
};
