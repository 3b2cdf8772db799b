#pragma once
#include <functional>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/EntityIconData.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

/// One bought unit waiting on the board: its fill drains for the record's spawn wait, then it
/// hands the record and its pad to the spawn action. It is pressed, dragged and dropped on.
class Cell : public ll::Component,
             public ll::PointerDownHandler,
             public ll::BeginDragHandler,
             public ll::DragHandler,
             public ll::EndDragHandler,
             public ll::DropHandler {
 public:
  using SpawnAction = std::function<void(const EntityData& entityData, int padIndex, Cell& cell)>;

  ll::Ref<ll::Image> dragImage;  // the body that follows the finger
  ll::Ref<ll::GameObject> _cellFaceImageObj;
  ll::Ref<ll::RectTransform> faceImageParent;
  ll::Ref<ll::Image> fillImage;  // the part of the wait still to run
  ll::Ref<ll::Image> typeIconImage;
  const EntityIconData* entityIconData = nullptr;
  ll::Vec2 sizeRatio{1, 1};  // the cell's size in slots
  const EntityData* _entityData = nullptr;
  float time = 0;  // scaled seconds waited
  int _padIndex = 0;
  SpawnAction _spawnAction;
  ll::Event<Cell&> OnBeginDragEvent;
  ll::Event<Cell&> OnEndDragEvent;
  ll::Event<Cell&> OnDropEvent;  // receives this cell, the target
  ll::Event<int> OnPointerDownEvent;  // receives the pad index
  ll::Event<const ll::PointerEvent&> DragEvent;

  int PadIndex() const { return _padIndex; }
  void SetPadIndex(int padIndex) { _padIndex = padIndex; }
  int CellGrade() const { return _entityData ? _entityData->cellGrade : 0; }
  const EntityData* Data() const { return _entityData; }
  /// The slot the last redraw put this cell on; shown in the trace, read by no decision.
  int Slot() const { return slot_; }
  void SetSlot(int slot) { slot_ = slot; }

  /// Shows the record's face, type icon and a full fill, sized for its slots.
  void Init(const EntityData& entityData, SpawnAction spawnAction, int size, int spacing, int padIndex);
  /// Sizes the cell to span `sizeRatio` slots of `size` with `spacing` between them.
  void SetSize(int size, int spacing);
  /// Runs the wait; keeps running while the cell is dragged.
  void Update() override;
  void OnBeginDrag(const ll::PointerEvent& event) override;
  void OnDrag(const ll::PointerEvent& event) override;
  void OnEndDrag(const ll::PointerEvent& event) override;
  void OnDrop(const ll::PointerEvent& event) override;
  void OnPointerDown(const ll::PointerEvent& event) override;
  /// Puts the body at the pointer's screen position.
  void DragImage(ll::Vec2 position);
  bool IsSameGrade(const Cell& cell) const { return CellGrade() == cell.CellGrade(); }
  /// The same record object, not merely the same unit type.
  bool IsSameType(const Cell& cell) const { return _entityData == cell._entityData; }
  const EntityData* GetNextGradeEntityData() const { return _entityData ? _entityData->nextGradeEntityData : nullptr; }
  void OnOffRaycastTarget(bool v);
  /// Draws the body over the whole interface, or back in its place among the board's cells; its
  /// place among its siblings, and so which cell a press finds, never changes.
  void OnOffDragLayer(bool v);
  /// Snaps the body back onto the cell.
  void ResetImagePosition();

  static void Describe(ll::Fields<Cell>& f) {
    LL_FIELD(f, dragImage).Required();
    LL_FIELD(f, faceImageParent).Required();
    LL_FIELD(f, fillImage).Required();
    LL_FIELD(f, typeIconImage).Required();
    LL_FIELD(f, entityIconData);
    LL_FIELD(f, sizeRatio);
  }

 private:
  int slot_ = -1;
};
