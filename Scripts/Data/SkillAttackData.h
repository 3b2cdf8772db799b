#pragma once
#include <optional>

#include "Scripts/Data/ActionAnimationType.h"
#include "Scripts/Data/ActionType.h"
#include "Scripts/Data/EffectPrintData.h"
#include "Scripts/Data/RangeAttackData.h"
#include "Scripts/Data/RangeShape.h"
#include "Scripts/Data/SkillIconType.h"
#include "Scripts/Data/TargetAttackData.h"
#include "platform/core/Math.h"

/// What one boss action does when it strikes.
struct SkillAttackData {
  ActionType actionType = ActionType::Range;
  RangeShape rangeShape = RangeShape::Circle;  // of the hit test and of the indicator
  SkillIconType skillIconType = SkillIconType::None;
  ActionAnimationType actionAnimationType = ActionAnimationType::None;
  EffectPrintData effectPrintData;
  float damage = 0;            // multiplies the boss's Damage for every unit hit
  ll::Vec2 knockbackVector;    // moves every unit hit; its signs pick the icon's arrow
  float range = 0;             // Circle: the hit circle's diameter
  ll::Vec2 size;               // the indicator's scale; Rect: also the hit box
  std::optional<RangeAttackData> rangeAttackData;    // range actions
  std::optional<TargetAttackData> targetAttackData;  // target actions

  static void Describe(ll::Fields<SkillAttackData>& f) {
    LL_FIELD(f, actionType);
    LL_FIELD(f, rangeShape);
    LL_FIELD(f, skillIconType);
    LL_FIELD(f, actionAnimationType);
    LL_FIELD(f, effectPrintData).Required();
    LL_FIELD(f, damage);
    LL_FIELD(f, knockbackVector);
    LL_FIELD(f, range);
    LL_FIELD(f, size);
    LL_FIELD(f, rangeAttackData);
    LL_FIELD(f, targetAttackData);
  }
};
