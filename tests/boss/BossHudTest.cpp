// The boss health bar, the skill bar with its slots and arrows, and the phase banner.
#include <gtest/gtest.h>


#include "Scripts/Entity/PhaseAction.h"
#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

// Drives the boss HUD components directly, without spawning a boss, and compares what they display
// with worked values. Load may be called again inside a test to replace the world, so Bar, Skills
// and Slot look their component up afresh at each call. Sliders, fills and sprites are read
// straight from the components, while the sequences of bar texts and banner states come from the
// trace.
class Hud : public BossWorld {
 protected:
  void SetUp() override { Load({}); }
  BossHpUI& Bar() const { return Only<BossHpUI>(); }
  SkillIconUI& Skills() const { return Only<SkillIconUI>(); }
  SkillElement& Slot(int k) const { return *Skills().skillElements[static_cast<std::size_t>(k)]; }
  /// The arrows a slot shows, by name.
  std::vector<std::string> Arrows(const SkillElement& slot) const {
    std::vector<std::string> shown;
    for (auto& arrow : slot.knockbackDirections)
      if (arrow.ArrowObj->ActiveSelf()) shown.push_back(arrow.ArrowObj->Name());
    return shown;
  }
  /// Every text the bar showed, in order.
  std::vector<std::string> BarTexts() const {
    std::vector<std::string> texts;
    for (auto& e : Traced("label"))
      if (e["object"] == "Canvas/BossHp") texts.push_back(e["text"]);
    return texts;
  }
};

TEST_F(Hud, TheBarFillsToTheMaximumOverOneSecondInWholeNumbers) {
  Run(1);
  Bar().Init(5000);
  // 5000 / 60 is 83.3, shown as the whole number 83.
  EXPECT_EQ(Bar().hpText->text, "Hp: 83");  // the first pass runs at once: one frame of the second
  RunFor(1.1);
  auto texts = BarTexts();
  // Starting below zero lets a first text of "Hp: 0" pass; after that a repeated or falling value
  // fails.
  int last = -1;
  for (auto& text : texts) {
    EXPECT_TRUE(text.size() > 4 && text.rfind("Hp: ", 0) == 0 &&
                text.find_first_not_of("0123456789", 4) == std::string::npos)
        << text;
    int shown = std::stoi(text.substr(4));
    EXPECT_GT(shown, last) << text;
    last = shown;
  }
  EXPECT_EQ(texts.back(), "Hp: 5000");
  // One text per frame over one second gives 60; the margin of 1 allows for frame times that add
  // up to just under or over the second.
  EXPECT_NEAR(static_cast<double>(texts.size()), 60, 1);
  EXPECT_FLOAT_EQ(Bar().slider->value, 1);
}

TEST_F(Hud, AHitDuringTheFillInShowsForOneFrameThenTheMaximumStays) {
  Run(1);
  Bar().Init(1000);
  RunFor(0.5);
  Bar().HpUpdate(742.5f);
  EXPECT_EQ(Bar().hpText->text, "Hp: 742.5");
  EXPECT_FLOAT_EQ(Bar().slider->value, 0.7425f);
  // The fill-in is still running at half a second and writes its own value over the hit in the
  // next frame.
  Run(1);
  EXPECT_NE(Bar().hpText->text, "Hp: 742.5");
  RunFor(1);
  EXPECT_EQ(Bar().hpText->text, "Hp: 1000");
  EXPECT_FLOAT_EQ(Bar().slider->value, 1);
}

TEST_F(Hud, HealthShowsInItsPlainDecimalFormAndTheSliderClamps) {
  Bar().Init(1000);
  RunFor(1.1);
  struct Case {
    float hp;
    const char* text;
    float slider;
  };
  // With a maximum of 1000, 742.5 gives a slider of 0.7425. At -15 the text keeps the negative
  // number while the slider stops at 0.
  for (const Case& c : std::vector<Case>{{742.5f, "Hp: 742.5", 0.7425f}, {40, "Hp: 40", 0.04f}, {-15, "Hp: -15", 0}}) {
    Bar().HpUpdate(c.hp);
    EXPECT_EQ(Bar().hpText->text, c.text);
    EXPECT_FLOAT_EQ(Bar().slider->value, c.slider) << c.text;
  }
}

TEST_F(Hud, ADeadBarIgnoresHealthAndResetEmptiesItWithoutWakingIt) {
  Bar().Init(1000);
  RunFor(1.1);
  Bar().Dead();
  EXPECT_EQ(Bar().hpText->text, "");
  EXPECT_FLOAT_EQ(Bar().slider->value, 0);
  Bar().HpUpdate(300);
  EXPECT_EQ(Bar().hpText->text, "");
  // Reset clears the display but leaves IsDead set, so health is still ignored after it; it takes
  // an Init to bring the bar back.
  Bar().Reset();
  EXPECT_TRUE(Bar().IsDead);
  Bar().HpUpdate(300);
  EXPECT_FLOAT_EQ(Bar().slider->value, 0);
  Bar().Init(500);
  EXPECT_FALSE(Bar().IsDead);
}

TEST_F(Hud, SlotsShowTheCurrentActionAndTheOnesAfterItWrappingRound) {
  Load({{"b/two.json", BossRecord(Phase(0, RangeAction(2, R"(, "skillIconType": "hTop", "knockbackVector": [-2, 3])") + "," +
                                               RangeAction(5, R"(, "skillIconType": "Target", "knockbackVector": [0, -1])")))}});
  Skills().UpdatePhase(Boss("b/two").PhaseDatas[0].ActionDatas);
  // Slot k shows action (1 + k) % 2: slot 0 the current action 1, slot 1 wraps to action 0, and
  // slot 2 comes back to action 1.
  Skills().UpdateAction(1);
  const ll::Sprite* ring = db->Get<ll::Sprite>("ui/ring");
  const ll::Sprite* dot = db->Get<ll::Sprite>("ui/dot");
  struct Expect {
    const ll::Sprite* icon;
    float cooldown;
    std::vector<std::string> arrows;
  };
  std::vector<Expect> expected{{dot, 5, {"Down"}}, {ring, 2, {"Left"}}, {dot, 5, {"Down"}}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Slot(k).skillIcon->sprite, expected[k].icon) << k;
    EXPECT_FLOAT_EQ(Slot(k)._cooldown, expected[k].cooldown) << k;
    EXPECT_EQ(Arrows(Slot(k)), expected[k].arrows) << k;
    EXPECT_FLOAT_EQ(Slot(k).cooldownFill->fillAmount, 0) << k;
  }
  EXPECT_EQ(Skills().nowSkillElement, Skills().skillElements[0]);
}

TEST_F(Hud, TheArrowFollowsTheKnockbacksMainDirection) {
  struct Case {
    ll::Vec3 knockback;
    std::vector<std::string> arrows;
  };
  // A nonzero x decides the arrow even when y is larger, as with (-2, 3) giving Left and (0.5, -4)
  // giving Right; y counts when x is 0, and a zero vector shows no arrow.
  for (const Case& c : std::vector<Case>{{{-2, 3, 0}, {"Left"}},
                                         {{0, 0, 0}, {}},
                                         {{0, -1, 0}, {"Down"}},
                                         {{0.5f, -4, 0}, {"Right"}},
                                         {{0, 2, 0}, {"Up"}}}) {
    Slot(0).Init(SkillIconType::None, 1, {9, 9, 0});  // an arrow left over must go
    Slot(0).Init(SkillIconType::None, 1, c.knockback);
    EXPECT_EQ(Arrows(Slot(0)), c.arrows) << c.knockback.x << ", " << c.knockback.y;
  }
}

TEST_F(Hud, TheCooldownFillIsTheShareOfTheChargeStillToRun) {
  struct Case {
    float duration;
    float charged;
    float fill;
  };
  Skills().Init();  // slot 0 follows the action timer
  // The fill is 1 - charged / duration: 1 of 4 seconds leaves 0.75. Charging 6 of 4 would give
  // -0.5 and is held at 0, and a duration of 0 gives an empty fill instead of a division by zero.
  for (const Case& c : std::vector<Case>{{4, 0, 1}, {4, 1, 0.75f}, {4, 4, 0}, {4, 6, 0}, {0, 0, 0}}) {
    Slot(0).Init(SkillIconType::None, c.duration, {});
    Skills().UpdateCooldown(c.charged);
    EXPECT_FLOAT_EQ(Slot(0).cooldownFill->fillAmount, c.fill) << c.duration << " " << c.charged;
  }
}

TEST_F(Hud, AStageStartBlanksEverySlot) {
  Skills().UpdatePhase(Boss("b/boss").PhaseDatas[0].ActionDatas);
  Skills().Init();
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(Slot(k).skillIcon->Object().ActiveSelf()) << k;
    EXPECT_FLOAT_EQ(Slot(k).cooldownFill->fillAmount, 0) << k;
    EXPECT_TRUE(Arrows(Slot(k)).empty()) << k;
  }
}

TEST_F(Hud, AnIconKindWithoutAPictureIsLoggedAndItsSlotShowsNoIcon) {
  // hTop has a picture, so the slot holds a sprite that the second Init has to remove.
  Slot(0).Init(SkillIconType::hTop, 1, {});
  Slot(0).Init(SkillIconType::vRight, 3, {1, 0, 0});
  EXPECT_EQ(errorLines, std::vector<std::string>{"SkillIconData.GetData() : skillIconType vRight is not exist"});
  EXPECT_FALSE(Slot(0).skillIcon->Object().ActiveSelf());
  EXPECT_EQ(Slot(0).skillIcon->sprite, nullptr);  // not the last action's picture
  EXPECT_EQ(Arrows(Slot(0)), std::vector<std::string>{"Right"});
}

TEST_F(Hud, APhaseWithoutActionsIsLoggedAndLeavesTheSlotsAsTheyWere) {
  Skills().UpdatePhase(Boss("b/boss").PhaseDatas[0].ActionDatas);
  // The empty list is reported and slot 0 keeps the icon of the phase before.
  Skills().UpdatePhase({});
  EXPECT_EQ(errorLines, std::vector<std::string>{"SkillIconUI.UpdateAction() : the phase has no action"});
  EXPECT_TRUE(Slot(0).skillIcon->Object().ActiveSelf());
}

TEST_F(Hud, TheFirstBannerKeepsTheSharedPlaceAndPlaysTheNamedState) {
  PhaseAction& first = *PhaseAction::Instance;
  // Added while the first banner already holds Instance, which must not move to the newcomer.
  auto& second = world->CreateObject("Second").AddComponent<PhaseAction>();
  EXPECT_EQ(PhaseAction::Instance.TryGet(), &first);
  Run(1);
  EXPECT_TRUE(ll::Ref<PhaseAction>(&second));  // ignored, not destroyed
  first.Play("Phase2");
  EXPECT_EQ(States("Banner"), std::vector<std::string>{"Phase2"});
}

}  // namespace
}  // namespace boss_test
