/*
 * Builds the slots of one pad and hands them out in list order. InitCells creates them from the
 * grid record and Init() frees them; a placement then asks GetCellPos or GetNext for the slot and
 * calls UpdatePad to take it. These share the IsUsed flags and cellIdx, so the questions must come
 * before UpdatePad, which already moves on to the next free slot.
 */
#include "Scripts/Merge/CellPad.h"

#include <algorithm>
#include <string>

#include "platform/core/World.h"

void CellPad::Init(const MergeGridData& mergeGridData, int idx, std::function<void(int)> selectPad) {
  _mergeGridData = &mergeGridData;
  cellPadIdx = idx;
  _selectPadEvent = std::move(selectPad);
  InitCells();
  // Runs after the rebuild because cellIdx may still hold a position in the previous grid.
  Init();
}

void CellPad::Init() {
  cellIdx = 0;
  for (auto& slot : cellTfs)
    if (slot) slot->IsUsed = false;
}

void CellPad::InitCells() {
  Clear();
  if (!_mergeGridData || !CellFab) return;
  const MergeGridData& grid = *_mergeGridData;
  padColume = grid.Colume;
  if (gridLayoutGroup) {
    gridLayoutGroup->constraintCount = grid.Colume;
    gridLayoutGroup->cellSize = {static_cast<float>(grid.CellSize), static_cast<float>(grid.CellSize)};
  }
  auto& world = GetWorld();
  for (int i = 0; i < grid.CellCount; ++i) {
    ll::GameObject& object = world.Instantiate(*CellFab, &Object());
    auto* slot = object.GetComponent<CellTransform>();
    if (!slot) {  // `check` refuses such a template; a slot that cannot be one is not kept
      world.GetLog().Error("CellPad.InitCells() : CellFab \"" + CellFab->id + "\" has no CellTransform");
      world.Destroy(object);
      return;
    }
    // Equals the slot's position in cellTfs; UpdateNextSpawnIdx relies on this when it stores an
    // Index in cellIdx.
    slot->Index = i;
    slot->SetSize(grid.CellSize);
    cellTfs.emplace_back(slot);
  }
  LinkNeighbours();
  // Cells are placed on these slots in this very frame: their positions must be laid out now.
  if (gridLayoutGroup) gridLayoutGroup->Layout();
}

void CellPad::InitCellsMenu() { InitCells(); }

// Needs the complete list. With 3 columns and 7 slots, slot 2 ends its row, as (2 + 1) % 3 is 0,
// and gets no right neighbour; slot 3 has slot 6 below it, as (6 - 3) / 3 is 1; slot 4 has none,
// as (6 - 4) / 3 is 0.
void CellPad::LinkNeighbours() {
  const int count = static_cast<int>(cellTfs.size());
  const int columns = std::max(1, padColume);  // as the grid layout counts a column count below 1
  for (int i = 0; i < count; ++i) {
    if (!cellTfs[i]) continue;
    ::Near& near = cellTfs[i]->Near;
    const bool lastColumn = (i + 1) % columns == 0;
    near.Right = !lastColumn && i + 1 < count ? cellTfs[i + 1] : ll::Ref<CellTransform>();
    near.Bottom = (count - 1 - i) / columns >= 1 ? cellTfs[i + columns] : ll::Ref<CellTransform>();
  }
}

void CellPad::Clear() {
  for (auto& slot : cellTfs)
    if (slot) GetWorld().Destroy(slot->Object());
  cellTfs.clear();
}

ll::Vec3 CellPad::GetCellPos(int cellGrade) const {
  const int next = GetNext(cellGrade);
  // A pad without slots answers with its own position.
  if (next < 0 || next >= static_cast<int>(cellTfs.size()) || !cellTfs[next]) return Object().Position();
  return cellTfs[next]->Object().Position();
}

int CellPad::GetNext(int) const {
  for (std::size_t i = 0; i < cellTfs.size(); ++i)
    if (cellTfs[i] && !cellTfs[i]->IsUsed) return static_cast<int>(i);
  return cellIdx;
}

void CellPad::UpdatePad(int cellGrade) {
  UpdateUsed(cellGrade);
  UpdateNextSpawnIdx();
}

void CellPad::UpdateUsed(int cellGrade) {
  if (cellIdx < 0 || cellIdx >= static_cast<int>(cellTfs.size()) || !cellTfs[cellIdx]) return;
  CellTransform& slot = *cellTfs[cellIdx];
  slot.SetGrade(cellGrade);
  slot.IsUsed = true;
}

void CellPad::UpdateNextSpawnIdx() {
  // With every slot used the loop finds nothing and cellIdx keeps its value, so GetNext goes on
  // naming the slot taken last.
  for (auto& slot : cellTfs)
    if (slot && !slot->IsUsed) {
      cellIdx = slot->Index;
      return;
    }
}

bool CellPad::CanSpawn(int) const {
  for (auto& slot : cellTfs)
    if (slot && !slot->IsUsed) return true;
  return false;
}

void CellPad::OnPointerDown(const ll::PointerEvent&) {
  if (_selectPadEvent) _selectPadEvent(cellPadIdx);
}

void CellPad::OnDrop(const ll::PointerEvent&) { OnDropEvent.Invoke(cellPadIdx); }

void CellPad::OnOff(bool v) {
  if (backgroundImage) backgroundImage->Object().SetActive(v);
}
