/*
 * Turns unit records into cells on the board and carries out what a drag does to them. Init must
 * bind the pads and the grid before CreateCell can make anything. BeginDrag sets `pickCell`, and
 * the drop handlers act on it until EndDrag clears it, so a drop has to arrive before its drag
 * ends. Handlers change only a cell's pad index or its presence in `cells`; RedrawCells then
 * derives every position from that list.
 */
#include "Scripts/Merge/CellSpawner.h"

#include <algorithm>
#include <string>

#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Merge/BoardTrace.h"
#include "platform/core/World.h"

namespace {
void Play(SoundType sound) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(sound);
}
}  // namespace

void CellSpawner::Init(CellPads& cellPads, EntitySpawner& entitySpawner, const MergeGridData& mergeGridData) {
  _cellPads = cellPads;
  _entitySpawner = entitySpawner;
  _mergeGridData = &mergeGridData;
  if (trashCan && !listensToTrashCan_) {
    trashCan->OnDropEvent.AddListener(this, [this] { TrashCanCell(); });
    listensToTrashCan_ = true;
  }
  // Compared by pad set, not kept as a flag: a different set needs listeners of its own, while
  // attaching twice to the same one would run Move twice for each drop.
  if (listenedPads_ != _cellPads) {
    cellPads.SetPadEvent(this, [this](int index) { Move(index); });
    cellPads.OnSelectChanged.AddListener(this, [this] { TraceBoard(); });
    listenedPads_ = _cellPads;
  }
  if (trashCan) trashCan->OnOff(false);
}

const ll::ObjectTree* CellSpawner::CellFabOf(int grade) const {
  if (grade >= 0 && grade < static_cast<int>(cellFabs.size()) && cellFabs[grade]) return cellFabs[grade];
  GetWorld().GetLog().Error("CellSpawner.CreateCell() : cellFab of grade " + std::to_string(grade) + " is not exist");
  return nullptr;
}

Cell* CellSpawner::CreateCell(const EntityData& entityData) {
  if (!_cellPads || !_mergeGridData) return nullptr;  // not initialised for a stage yet
  const int grade = entityData.cellGrade;
  const ll::ObjectTree* fab = CellFabOf(grade);
  if (!fab) return nullptr;
  // The pad is whichever is selected now, so a caller that wants another one must select it first,
  // as Merge does.
  const int pad = _cellPads->SelectPadIdx();
  auto& world = GetWorld();
  ll::GameObject& object = world.Instantiate(*fab, _cellPads->GetCellPos(grade, pad), ll::Quat{}, &Object());
  Cell* cell = object.GetComponent<Cell>();
  if (!cell) {  // `check` refuses such a template
    world.GetLog().Error("CellSpawner.CreateCell() : cellFab \"" + fab->id + "\" has no Cell");
    world.Destroy(object);
    return nullptr;
  }
  cell->Init(entityData, [this](const EntityData& d, int p, Cell& c) { SpawnUnits(d, p, c); }, _mergeGridData->CellSize,
             _mergeGridData->spacing, pad);
  cell->OnBeginDragEvent.AddListener(this, [this](Cell& c) { BeginDrag(c); });
  cell->DragEvent.AddListener(this, [this](const ll::PointerEvent& e) { Drag(e); });
  cell->OnEndDragEvent.AddListener(this, [this](Cell& c) { EndDrag(c); });
  cell->OnDropEvent.AddListener(this, [this](Cell& c) { Drop(c); });
  cell->OnPointerDownEvent.AddListener(this, [this](int idx) {
    if (_cellPads) _cellPads->SelectPad(idx);
  });
  cells.emplace_back(cell);
  return cell;
}

void CellSpawner::SpawnUnits(const EntityData& entityData, int padIndex, Cell& cell) {
  if (_entitySpawner) _entitySpawner->Spawn(entityData, padIndex);
  RemoveCell(cell);
  RedrawCells();
}

void CellSpawner::RedrawCells() {
  if (!_cellPads) return;
  // Has to come first: the loops below dereference each entry without a test.
  std::erase_if(cells, [](const ll::Ref<Cell>& c) { return !c; });  // gone by other means (a scene load)
  _cellPads->Init();
  for (int pad = 0; pad < _cellPads->CellPadCount(); ++pad) {
    // Stays -1 for a pad without cells, so the grade loop is skipped. Cells made with grades 0, 2,
    // 1, 2 are placed as second, fourth, third, first.
    int highest = -1;
    for (auto& cell : cells)
      if (cell->PadIndex() == pad) highest = std::max(highest, cell->CellGrade());
    for (int grade = highest; grade >= 0; --grade)
      for (auto& cell : cells)
        if (cell->PadIndex() == pad && cell->CellGrade() == grade) MoveCell(*cell, pad);
  }
  TraceBoard();
}

void CellSpawner::MoveCell(Cell& cell, int idx) {
  const int grade = cell.CellGrade();
  cell.Object().SetPosition(_cellPads->GetCellPos(grade, idx));
  // Read before UpdatePad, which takes this slot; afterwards GetNext would name the one after it.
  if (const CellPad* pad = _cellPads->Pad(idx)) cell.SetSlot(pad->GetNext(grade));
  _cellPads->UpdatePad(grade, idx);
}

void CellSpawner::RemoveCell(Cell& cell) {
  // Leaves the list at once although the object lives until the end of the frame, so a redraw in
  // the same frame no longer gives it a slot.
  std::erase(cells, ll::Ref<Cell>(cell));
  // A picked cell that leaves the board (its wait ended mid-drag) takes the can's reason to show.
  if (pickCell == &cell && trashCan) trashCan->OnOff(false);
  GetWorld().Destroy(cell.Object());
}

void CellSpawner::DestroyAll() {
  for (auto& cell : cells)
    if (cell) GetWorld().Destroy(cell->Object());
  cells.clear();
  if (trashCan) trashCan->OnOff(false);  // no cell is left to be dragged onto it
  TraceBoard();
}

void CellSpawner::BeginDrag(Cell& cell) {
  cell.OnOffRaycastTarget(false);  // the drop must find what lies beneath the body
  pickCell = cell;
  cell.OnOffDragLayer(true);  // drawn over the other cells, which keep their order
  if (trashCan) trashCan->OnOff(true);
  Play(SoundType::Catch);
}

void CellSpawner::Drag(const ll::PointerEvent& event) {
  if (pickCell) pickCell->DragImage(event.position);
}

void CellSpawner::Drop(Cell& cell) {
  if (!pickCell || !_cellPads) return;
  Cell& picked = *pickCell;
  if (&cell == &picked) {
    picked.OnOffRaycastTarget(true);
    picked.ResetImagePosition();
    Play(SoundType::CatchCancel);
  } else if (picked.IsSameType(cell) && picked.IsSameGrade(cell)) {
    Merge(cell);
  } else {
    Change(cell);
  }
}

void CellSpawner::Merge(Cell& cell) {
  Cell& picked = *pickCell;
  // CreateCell builds on the selected pad, so selecting the target's pad first is what makes the
  // merged cell appear there. The selection stays even when no merge follows.
  _cellPads->SelectPad(cell.PadIndex());
  Play(SoundType::Merge);
  const EntityData* next = picked.GetNextGradeEntityData();
  // Without a next grade, or a template for it, both cells stay and the drag ends as usual.
  if (!next || !CreateCell(*next)) return;
  RemoveCell(picked);
  RemoveCell(cell);
  // Tells the EndDrag still to come that the drag is settled, so it only takes the body off the
  // drag layer.
  pickCell.Reset();
  if (trashCan) trashCan->OnOff(false);
  RedrawCells();
}

void CellSpawner::Change(Cell& cell) {
  Cell& picked = *pickCell;
  GetWorld().GetLog().Info("Change");
  Play(SoundType::CatchCancel);
  const int pad = picked.PadIndex();
  // Only the pads are exchanged; the redraw picks the slots by grade. Two cells of the same pad
  // therefore return to the places they had.
  picked.SetPadIndex(cell.PadIndex());
  cell.SetPadIndex(pad);
  if (trashCan) trashCan->OnOff(false);
  RedrawCells();
}

void CellSpawner::Move(int index) {
  if (!pickCell || !_cellPads) return;
  pickCell->SetPadIndex(index);
  _cellPads->SelectPad(index);
  RedrawCells();
}

void CellSpawner::TrashCanCell() {
  if (!pickCell) return;
  RemoveCell(*pickCell);
  RedrawCells();
  if (trashCan) trashCan->OnOff(false);
}

void CellSpawner::EndDrag(Cell& cell) {
  cell.OnOffDragLayer(false);  // also after a merge, where nothing else is left to do
  if (!pickCell) return;
  cell.OnOffRaycastTarget(true);
  pickCell->ResetImagePosition();
  pickCell.Reset();
  if (trashCan) trashCan->OnOff(false);
  Play(SoundType::CatchCancel);
}

void CellSpawner::TraceBoard() const {
  // The leading `::` reaches the free function of BoardTrace.h; the bare name would find this
  // member, which takes no arguments.
  if (_cellPads) ::TraceBoard(GetWorld(), _cellPads->SelectPadIdx(), cells);
}
