/*
 * Turns frame time into money and refreshes the label after each change of the total.
 */
#include "Scripts/Managers/IngameCost.h"

#include "platform/core/World.h"

void IngameCost::Init(float moneyPerSc) {
  time = 0;
  _money = 0;
  _moneyPerSc = moneyPerSc;
  Show();
}

void IngameCost::CostUpdate() {
  time += GetWorld().Time().delta;
  // A rate of 0 pays nothing (1 / 0 is infinite, never reached).
  if (time >= 1 / _moneyPerSc) {
    // At a rate of 2, a coin falls due after 0.5 seconds.
    AddMoney(1);
    time = 0;
  }
}

void IngameCost::AddMoney(int money) {
  _money += money;
  Show();
}

void IngameCost::UseMoney(int money) {
  _money -= money;
  Show();
}
