#pragma once
#include "Scripts/Data/StageEntityInfo.h"
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/CellSpawner.h"
#include "Scripts/UI/ButtonUI.h"

/// The purchase bar: one button per unit kind of the stage, rebuilt at every stage start, and the
/// buy action behind them.
class ButtonSpawner : public ll::Component {
 public:
  const StageEntityInfo* _entityData = nullptr;
  const ll::ObjectTree* buttonFab = nullptr;
  ll::Ref<CellSpawner> cellSpawner;
  ll::Ref<IngameCost> _ingameCost;
  ll::Ref<CellPads> _cellPads;

  /// Takes the stage, the purse and the pads, and rebuilds the bar for the stage's unit kinds.
  void Init(const StageEntityInfo& entityData, IngameCost& ingameCost, CellPads& cellPads);
  /// One button per unit record of the stage, in the stage's order.
  void Spawn();

  static void Describe(ll::Fields<ButtonSpawner>& f) {
    LL_FIELD(f, buttonFab).Required().Carrying<ButtonUI>();
    LL_FIELD(f, cellSpawner).Required();
  }

 private:
  void ResetButtons();
  /// Pays and places a cell when the purse holds the price; a toast otherwise.
  void Buy(const EntityData& entityData);
};
