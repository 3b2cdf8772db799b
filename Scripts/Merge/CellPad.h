#pragma once
#include <functional>
#include <vector>

#include "Scripts/Data/MergeGridData.h"
#include "Scripts/Merge/CellTransform.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/Event.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

/// One pad of the merge board: a grid of slots whose occupancy is recomputed at every redraw.
/// Its index in the pad set is also the lane its cells send their units up.
class CellPad : public ll::Component, public ll::PointerDownHandler, public ll::DropHandler {
 public:
  std::vector<ll::Ref<CellTransform>> cellTfs;  // creation order: row by row, padColume per row
  int padColume = 0;
  std::vector<int> costByGrade;
  const ll::ObjectTree* CellFab = nullptr;
  ll::Ref<ll::GridLayoutGroup> gridLayoutGroup;
  const MergeGridData* _mergeGridData = nullptr;
  ll::Ref<ll::Image> backgroundImage;  // shown only while this pad is the selected one
  int cellIdx = 0;                     // the slot the next placement takes
  int cellPadIdx = 0;
  std::function<void(int)> _selectPadEvent;
  ll::Event<int> OnDropEvent;  // something dragged was dropped here; receives cellPadIdx

  int CellPadIdx() const { return cellPadIdx; }

  /// Takes the grid record and pad index, replaces the press listener, rebuilds the slots, frees them.
  void Init(const MergeGridData& mergeGridData, int idx, std::function<void(int)> selectPad);
  /// Frees every slot and points the next placement at slot 0 (grades stay).
  void Init();
  /// Destroys the previous slots and builds `CellCount` new ones with their neighbour links.
  void InitCells();
  /// Authoring command "InitCells": builds the slots from the authored grid record.
  void InitCellsMenu();
  /// World position of the slot the next placement of that grade takes.
  ll::Vec3 GetCellPos(int cellGrade) const;
  /// The first free slot; `cellIdx` when every slot is used (the grade does not matter).
  int GetNext(int cellGrade) const;
  /// Marks the slot at `cellIdx` used with that grade, then moves `cellIdx` to the first free slot.
  void UpdatePad(int cellGrade);
  /// Whether any slot is free (the grade does not matter).
  bool CanSpawn(int cellGrade) const;
  void OnPointerDown(const ll::PointerEvent& event) override;
  void OnDrop(const ll::PointerEvent& event) override;
  /// Shows or hides the selection highlight.
  void OnOff(bool v);

  static void Describe(ll::Fields<CellPad>& f) {
    LL_FIELD(f, costByGrade);
    LL_FIELD(f, CellFab).Required().Carrying<CellTransform>();
    LL_FIELD(f, gridLayoutGroup).Required();
    LL_FIELD(f, _mergeGridData);
    LL_FIELD(f, backgroundImage).Required();
    LL_OPERATION(f, InitCellsMenu);
  }

 private:
  void UpdateUsed(int cellGrade);
  void UpdateNextSpawnIdx();
  void Clear();
  void LinkNeighbours();
};
