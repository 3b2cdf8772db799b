/*
 * Binds one purchase button to a pad set and a unit record. Init stores both, the setters fill in
 * price, action and face, and Update asks the pad set each frame whether the record's grade can
 * spawn. Until Init has run, Update leaves the button as it is.
 */
#include "Scripts/UI/ButtonUI.h"

#include <string>

#include "platform/core/World.h"

void ButtonUI::Init(CellPads& cellPads, const EntityData& entityData) {
  _cellPads = cellPads;
  // Only the address is kept, so the record must outlive this button's use of it.
  _entityData = &entityData;
  if (!typeIconImage) return;
  typeIconImage->sprite = entityIconData ? entityIconData->GetIcon(entityData.entityType) : nullptr;
  typeIconImage->enabled = typeIconImage->sprite != nullptr;  // no sprite shows nothing, not a blank box
}

void ButtonUI::SetText(int price) {
  if (priceText) priceText->SetText(std::to_string(price));
}

void ButtonUI::SetAction(std::function<void()> action) {
  // The action lives as long as the button that runs it.
  if (auto* clickable = GetComponent<ll::Button>()) clickable->onClick.AddListener(this, std::move(action));
}

void ButtonUI::SetSprite(const ll::ObjectTree* faceImageObj) {
  auto& world = GetWorld();
  if (_faceImageObj) world.Destroy(*_faceImageObj);
  // Cleared even when no new face follows, so a null template simply removes the old one.
  _faceImageObj.Reset();
  if (!faceImageObj || !faceImageParent) return;
  ll::GameObject& instance = world.Instantiate(*faceImageObj, &faceImageParent->Object());
  instance.SetAsFirstSibling();
  _faceImageObj = &instance;
}

void ButtonUI::Update() {
  if (button && _cellPads && _entityData) button->SetInteractable(_cellPads->CanSpawn(_entityData->cellGrade));
}
