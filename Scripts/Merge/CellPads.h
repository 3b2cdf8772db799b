#pragma once
#include <functional>
#include <vector>

#include "Scripts/Merge/CellPad.h"
#include "platform/core/Event.h"

/// The pad set of the merge board: exactly one pad is selected; bought cells go onto it.
class CellPads : public ll::Component {
 public:
  std::vector<ll::Ref<CellPad>> cellPads;  // the position in the list is the pad index
  int selectPadIdx = 0;

  int SelectPadIdx() const { return selectPadIdx; }
  void SetSelectPadIdx(int idx) { selectPadIdx = idx; }
  int CellPadCount() const { return static_cast<int>(cellPads.size()); }

  /// Rebuilds every pad for this grid, then selects `selectPadIdx` again.
  void Init(const MergeGridData& mergeGridData);
  /// Frees every slot of every pad.
  void Init();
  /// Hides every pad's highlight, shows pad idx's and remembers it as the selected pad.
  void SelectPad(int idx);
  /// Whether the selected pad has a free slot.
  bool CanSpawn(int cellGrade) const;
  /// Where the next placement of that grade on pad idx goes.
  ll::Vec3 GetCellPos(int cellGrade, int idx) const;
  /// Takes that slot of pad idx with the grade.
  void UpdatePad(int cellGrade, int idx);
  /// Every pad's drops call `move` with the pad's index, while `owner` exists.
  void SetPadEvent(const ll::Ref<ll::Component>& owner, std::function<void(int)> move);
  /// Pad idx, or nullptr (with an error line) when the set has no such pad.
  CellPad* Pad(int idx) const;
  /// Told whenever the selected pad changes to another one.
  ll::Event<> OnSelectChanged;

  static void Describe(ll::Fields<CellPads>& f) {
    LL_FIELD(f, cellPads).Required();
    LL_FIELD(f, selectPadIdx);
  }
};
