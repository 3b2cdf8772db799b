/*
 * Counts down a cell's wait and passes its pointer events on. Until Init has bound a record,
 * Update does nothing; after that each frame adds scaled time until the wait is met, the spawn
 * action receives the record, the pad and the cell, and the count starts over. The pointer
 * handlers decide nothing themselves: they raise events, and listeners answer through the helpers
 * that move, layer or reset the body.
 */
#include "Scripts/Merge/Cell.h"

#include "platform/core/World.h"

void Cell::Init(const EntityData& entityData, SpawnAction spawnAction, int size, int spacing, int padIndex) {
  _entityData = &entityData;
  _spawnAction = std::move(spawnAction);
  _padIndex = padIndex;
  auto& world = GetWorld();
  if (_cellFaceImageObj) world.Destroy(*_cellFaceImageObj);
  _cellFaceImageObj.Reset();
  if (const ll::ObjectTree* face = entityData.visualData.faceImageFab; face && faceImageParent) {
    ll::GameObject& instance = world.Instantiate(*face, &faceImageParent->Object());
    instance.SetAsFirstSibling();  // beneath the parent's other children
    _cellFaceImageObj = &instance;
  }
  if (typeIconImage) {
    typeIconImage->sprite = entityIconData ? entityIconData->GetIcon(entityData.entityType) : nullptr;
    typeIconImage->enabled = typeIconImage->sprite != nullptr;  // no sprite shows nothing, not a blank box
  }
  if (fillImage) fillImage->SetFillAmount(0);
  SetSize(size, spacing);
}

void Cell::SetSize(int size, int spacing) {
  auto* element = GetComponent<ll::RectTransform>();
  if (!element) return;
  const float s = static_cast<float>(size), gap = static_cast<float>(spacing);
  // Spans the slots and the gaps between them, without an outer gap: ratio 2, size 100 and spacing
  // 10 give 2 * 100 + 1 * 10 = 210.
  element->SetSize({sizeRatio.x * s + (sizeRatio.x - 1) * gap, sizeRatio.y * s + (sizeRatio.y - 1) * gap});
}

void Cell::Update() {
  if (!_entityData) return;  // not set up by the spawner: nothing to wait for
  const float cooldown = _entityData->spawnCooldown;
  // Tested before this frame's time is added, so a wait met now fires on the next Update. The
  // action may remove this cell, yet the lines below still use it; that relies on destruction
  // waiting for the end of the frame.
  if (time >= cooldown) {
    time = 0;
    if (_spawnAction) _spawnAction(*_entityData, _padIndex, *this);
  }
  time += GetWorld().Time().delta;
  // A wait of 0 has nothing left to show (and 0 / 0 would be no number at all).
  if (fillImage) fillImage->SetFillAmount(cooldown > 0 ? 1 - time / cooldown : 0);
}

void Cell::OnBeginDrag(const ll::PointerEvent&) { OnBeginDragEvent.Invoke(*this); }
void Cell::OnDrag(const ll::PointerEvent& event) { DragEvent.Invoke(event); }
void Cell::OnEndDrag(const ll::PointerEvent&) { OnEndDragEvent.Invoke(*this); }
void Cell::OnDrop(const ll::PointerEvent&) { OnDropEvent.Invoke(*this); }
void Cell::OnPointerDown(const ll::PointerEvent&) { OnPointerDownEvent.Invoke(_padIndex); }

void Cell::DragImage(ll::Vec2 position) {
  if (dragImage) dragImage->Object().SetPosition({position.x, position.y, 0});
}

void Cell::OnOffRaycastTarget(bool v) {
  if (dragImage) dragImage->raycastTarget = v;
}

void Cell::OnOffDragLayer(bool v) {
  if (!dragImage) return;
  if (auto* body = dragImage->GetComponent<ll::RectTransform>()) body->onDragLayer = v;
}

void Cell::ResetImagePosition() {
  if (!dragImage) return;
  if (auto* body = dragImage->GetComponent<ll::RectTransform>()) body->SetAnchoredPosition({0, 0});
}
