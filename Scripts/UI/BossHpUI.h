#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The boss health bar with its text, shared by every boss of the stage: it shows the boss that
/// was readied last and is fed by all of them.
class BossHpUI : public ll::Component {
 public:
  ll::Ref<ll::Slider> slider;  // 0..1
  ll::Ref<ll::Text> hpText;

  float _maxHp = 0;
  bool IsDead = false;  // the bar shows a dead boss and ignores health updates

  /// Takes a new boss: the bar fills from empty to `maxHp` over one second.
  void Init(float maxHp);
  /// After every change of a boss's health (the raw health, which may be negative).
  void HpUpdate(float hp);
  /// Empties the bar and stops following health until the next Init.
  void Dead();
  /// Empty with no text, at every stage start; a dead bar stays deaf.
  void Reset();

  static void Describe(ll::Fields<BossHpUI>& f) {
    LL_FIELD(f, slider).Required();
    LL_FIELD(f, hpText).Required();
  }

 private:
  /// Counts the bar and text up from where the bar stands to `hp` over `time` seconds.
  ll::Routine FillIn(float hp, float time);
  void Show(float hp, std::string text);
};
