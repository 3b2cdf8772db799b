#pragma once
#include <vector>

#include "Scripts/Data/ActionData.h"
#include "Scripts/UI/SkillElement.h"
#include "platform/core/Component.h"

/// The skill bar: slot 0 shows the boss's current action with its charge, the next slots the
/// actions that follow it in the phase, wrapping round.
class SkillIconUI : public ll::Component {
 public:
  std::vector<ll::Ref<SkillElement>> skillElements;
  ll::Ref<SkillElement> nowSkillElement;  // always slot 0
  std::vector<const ActionData*> actionDatas;  // the current phase's actions (they stay the record's)

  /// Blanks every slot, at every stage start.
  void Init();
  /// Takes a phase's action list and shows it from its first action.
  void UpdatePhase(const std::vector<ActionData>& phaseActions);
  /// Shows action `actionIndex` in slot 0 and the ones after it in the later slots.
  void UpdateAction(int actionIndex);
  /// Slot 0's fill, from the action timer.
  void UpdateCooldown(float cooldown);

  static void Describe(ll::Fields<SkillIconUI>& f) { LL_FIELD(f, skillElements).NotEmpty(); }
};
