#pragma once
#include <vector>

#include "Scripts/Data/SkillIconData.h"
#include "Scripts/UI/KnockbackDirection.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

/// One slot of the skill bar: an action's icon, its knockback arrow and, on the first slot, the
/// fill that empties while the action charges.
class SkillElement : public ll::Component {
 public:
  const SkillIconData* skillIconData = nullptr;
  ll::Ref<ll::Image> skillIcon;
  ll::Ref<ll::Image> cooldownFill;
  std::vector<KnockbackDirection> knockbackDirections;  // the four arrows

  float _cooldown = 0;  // the shown action's charge time

  /// Shows an action: its icon, an empty fill, and the arrow of the knockback's main direction.
  void Init(SkillIconType skillIconType, float cooldown, ll::Vec3 knockbackDirection);
  /// A blank slot: no icon, no fill, no arrow.
  void Init();
  /// The share of the charge still to run, from the action timer.
  void UpdateCooldown(float cooldown);

  static void Describe(ll::Fields<SkillElement>& f) {
    LL_FIELD(f, skillIconData).Required();
    LL_FIELD(f, skillIcon).Required();
    LL_FIELD(f, cooldownFill).Required();
    LL_FIELD(f, knockbackDirections);
  }

 private:
  void HideArrows();
  void ShowArrow(ll::Vec3 knockbackDirection);
};
