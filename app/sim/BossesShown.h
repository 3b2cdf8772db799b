#pragma once
// What the screen shows of the bosses: where each stands, the health bar's number, the phase
// banner and the skill bar.
#include <vector>

#include "Scripts/BossSpawner.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/UI/SkillIconUI.h"
#include "app/bots/Bot.h"
#include "platform/render/Camera.h"

namespace lastline {

/// The bosses on the field in the order they came on, remembered from look to look, and which
/// one the health bar follows: it fills afresh for each boss that comes on, so it is the newest.
class BossesShown {
 public:
  /// `onField`: the bosses standing now, in the order they were made.
  void Read(const std::vector<const Boss*>& onField, const ll::Camera* camera, bots::Screen& screen);

 private:
  std::vector<ll::Ref<const Boss>> seen_;  // in the order they came on
};

/// The number the health bar's label ends with ("Hp: 120" shows 120); none while it shows none.
std::optional<double> BarNumberShown(const BossHpUI& bar);
/// The phase of the banner element that stands on screen ("PHASE 2" shows 2); none while every
/// one is off it.
std::optional<int> PhaseBannerShown(const ll::GameObject& banner);
/// Each slot's icon kind and arrow, and the first slot's fill.
void ReadSkillBar(const SkillIconUI& bar, bots::Screen& screen);

}  // namespace lastline
