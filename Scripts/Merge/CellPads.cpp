/*
 * Passes board-wide calls on to the pads and keeps track of the selected one. A press on a pad
 * comes back to SelectPad through the listener that Init hands out. Calls that take an index go
 * through Pad, which logs a bad one and returns null, so the caller skips the work or uses a
 * fallback.
 */
#include "Scripts/Merge/CellPads.h"

#include <string>

#include "platform/core/World.h"

void CellPads::Init(const MergeGridData& mergeGridData) {
  for (int i = 0; i < CellPadCount(); ++i)
    if (cellPads[i]) cellPads[i]->Init(mergeGridData, i, [this](int idx) { SelectPad(idx); });
  // The index is unchanged here, so this refreshes the highlights without invoking
  // OnSelectChanged.
  SelectPad(selectPadIdx);
}

void CellPads::Init() {
  for (auto& pad : cellPads)
    if (pad) pad->Init();
}

void CellPads::SelectPad(int idx) {
  if (!Pad(idx)) return;
  for (auto& pad : cellPads)
    if (pad) pad->OnOff(false);
  cellPads[idx]->OnOff(true);
  const bool changed = idx != selectPadIdx;
  // Stored before the event, so that a listener asking for SelectPadIdx gets the new pad.
  selectPadIdx = idx;
  if (changed) OnSelectChanged.Invoke();
}

bool CellPads::CanSpawn(int cellGrade) const {
  const CellPad* pad = Pad(selectPadIdx);
  return pad && pad->CanSpawn(cellGrade);
}

ll::Vec3 CellPads::GetCellPos(int cellGrade, int idx) const {
  const CellPad* pad = Pad(idx);
  return pad ? pad->GetCellPos(cellGrade) : Object().Position();
}

void CellPads::UpdatePad(int cellGrade, int idx) {
  if (CellPad* pad = Pad(idx)) pad->UpdatePad(cellGrade);
}

void CellPads::SetPadEvent(const ll::Ref<ll::Component>& owner, std::function<void(int)> move) {
  for (auto& pad : cellPads)
    if (pad) pad->OnDropEvent.AddListener(owner, move);
}

CellPad* CellPads::Pad(int idx) const {
  // Callers pass indexes of existing pads; a wrong one is a content or code fault, never a crash.
  if (idx >= 0 && idx < CellPadCount() && cellPads[idx]) return cellPads[idx].TryGet();
  GetWorld().GetLog().Error("CellPads : pad " + std::to_string(idx) + " is not exist");
  return nullptr;
}
