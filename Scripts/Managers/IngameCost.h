#pragma once
#include "Scripts/UI/MoneyText.h"
#include "platform/core/Component.h"

/// The purse: money trickles in at a fixed rate of frame time and pays for purchases.
class IngameCost : public ll::Component {
 public:
  int _money = 0;
  int spawnCost = 0;  // the fixed price of the parameterless UseMoney and IsEnough
  float _moneyPerSc = 0;
  ll::Ref<TextModule> moneyText;
  float time = 0;  // frame time gathered towards the next coin

  int Money() const { return _money; }
  void Init(float moneyPerSc);
  /// One frame of accrual: a single coin once 1 / rate seconds have gathered; the rest is dropped.
  void CostUpdate();
  void AddMoney(int money);
  /// Never refuses: callers ask IsEnough first.
  void UseMoney(int money);
  void UseMoney() { UseMoney(spawnCost); }
  bool IsEnough(int money) const { return _money >= money; }
  bool IsEnough() const { return IsEnough(spawnCost); }

  static void Describe(ll::Fields<IngameCost>& f) {
    LL_FIELD(f, spawnCost);
    LL_FIELD(f, moneyText);
  }

 private:
  void Show() {
    if (moneyText) moneyText->UpdateText(_money);
  }
};
