#include "Scripts/ButtonSpawner.h"

#include "Scripts/Managers/SoundManager.h"
#include "Scripts/UI/TextSpawner.h"
#include "platform/core/World.h"

void ButtonSpawner::Init(const StageEntityInfo& entityData, IngameCost& ingameCost, CellPads& cellPads) {
  _entityData = &entityData;
  _ingameCost = ingameCost;
  _cellPads = cellPads;
  ResetButtons();
  Spawn();
}

void ButtonSpawner::ResetButtons() {
  for (ll::GameObject* child : Object().Children()) GetWorld().Destroy(*child);
}

void ButtonSpawner::Spawn() {
  if (!_entityData || !buttonFab || !_cellPads) return;
  for (const EntityData* record : _entityData->entityDatas) {
    if (!record) continue;  // `check` refuses an unset unit kind on sale
    ll::GameObject& object = GetWorld().Instantiate(*buttonFab, &Object());
    auto* button = object.GetComponent<ButtonUI>();
    if (!button) continue;  // `check` refuses a template without one
    button->Init(*_cellPads, *record);
    button->SetAction([this, record] { Buy(*record); });
    button->SetText(record->cost);
    button->SetSprite(record->visualData.faceImageFab);
  }
}

void ButtonSpawner::Buy(const EntityData& entityData) {
  if (!_ingameCost || !cellSpawner) return;
  if (!_ingameCost->IsEnough(entityData.cost)) {
    if (TextSpawner::Instance) TextSpawner::Instance->Spawn(TextType::Toast, "Not Enough Money");
    return;
  }
  // A grade without a cell template would take the money for nothing: it is logged and skipped.
  if (!cellSpawner->CellFabOf(entityData.cellGrade)) return;
  _ingameCost->UseMoney(entityData.cost);
  cellSpawner->CreateCell(entityData);
  cellSpawner->RedrawCells();
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SoundType::Buy);
}
