#pragma once
#include <vector>

#include "Scripts/EntitySpawner.h"
#include "Scripts/Merge/Cell.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/TrashCan.h"

/// Owns every cell on the board: creates them for purchases and merges, runs their drag and drop,
/// and redraws the board after every change.
class CellSpawner : public ll::Component {
 public:
  ll::Ref<CellPads> _cellPads;
  std::vector<ll::Ref<Cell>> cells;  // creation order
  std::vector<const ll::ObjectTree*> cellFabs;  // entry g is the template of a grade-g cell
  ll::Ref<TrashCan> trashCan;
  ll::Ref<EntitySpawner> _entitySpawner;
  const MergeGridData* _mergeGridData = nullptr;
  ll::Ref<Cell> pickCell;  // the cell being dragged; absent while none is

  /// Takes the stage's pads, unit spawner and grid; listens to the pads' and the can's drops.
  void Init(CellPads& cellPads, EntitySpawner& entitySpawner, const MergeGridData& mergeGridData);
  /// A new cell of the record on the selected pad's next slot, or nullptr (logged) when its grade
  /// has no template. Follow it with RedrawCells, which gives the cell its final slot.
  Cell* CreateCell(const EntityData& entityData);
  /// The template for a cell of that grade, or nullptr with an error line.
  const ll::ObjectTree* CellFabOf(int grade) const;
  /// Frees every slot and places every cell again: per pad, by descending grade, oldest first.
  void RedrawCells();
  /// Forgets the cell and destroys its object (at the end of the frame).
  void RemoveCell(Cell& cell);
  /// Destroys every cell and empties the board.
  void DestroyAll();

  static void Describe(ll::Fields<CellSpawner>& f) {
    LL_FIELD(f, cellFabs).Carrying<Cell>();
    LL_FIELD(f, trashCan).Required();
  }

 private:
  void MoveCell(Cell& cell, int idx);
  void SpawnUnits(const EntityData& entityData, int padIndex, Cell& cell);
  void BeginDrag(Cell& cell);
  void Drag(const ll::PointerEvent& event);
  void EndDrag(Cell& cell);
  void Drop(Cell& cell);
  void Merge(Cell& cell);
  void Change(Cell& cell);
  void Move(int index);
  void TrashCanCell();
  void TraceBoard() const;

  // Init runs every stage; the pads and the can keep their listeners, so they are attached once.
  ll::Ref<CellPads> listenedPads_;
  bool listensToTrashCan_ = false;
};
