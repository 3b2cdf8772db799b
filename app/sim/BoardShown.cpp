/*
 * Turns the live board objects into the plain views a bot's screen is made of. Each reader first
 * resets what it fills, so one screen can be reused from look to look. The bar and cell readers
 * name units through a shared RecordNames. A list position is the number a command uses, so what
 * is skipped here decides what an index means.
 */
#include "app/sim/BoardShown.h"

#include <algorithm>

#include "Scripts/Merge/BoardTrace.h"
#include "app/sim/Displays.h"

namespace lastline {

std::string_view RecordNames::Of(const EntityData* record) {
  auto known = std::find_if(known_.begin(), known_.end(), [record](const auto& k) { return k.first == record; });
  if (known != known_.end()) return known->second;
  return known_.emplace_back(record, RecordId(world_, record)).second;
}

void ReadBar(const ButtonSpawner& bar, RecordNames& names, std::vector<bots::ButtonView>& buttons) {
  buttons.clear();
  for (const ll::GameObject* object : bar.Object().Children()) {
    if (object->IsDestroyed()) continue;  // as `buy` counts them
    bots::ButtonView view;
    if (const auto* button = object->GetComponent<ButtonUI>()) {
      if (button->priceText) view.price = NumberShown(*button->priceText).value_or(0);
      view.enabled = button->button && button->button->IsInteractable();
      view.record = names.Of(button->_entityData);
    }
    // A child without a ButtonUI still takes a place, so the buttons after it keep their numbers.
    buttons.push_back(view);
  }
}

void ReadPads(const CellPads& pads, bots::Screen& screen) {
  screen.padCount = pads.CellPadCount();
  screen.padSlots = 0;
  screen.selectedPad = -1;
  for (int i = 0; i < screen.padCount; ++i) {
    const CellPad* pad = pads.cellPads[static_cast<std::size_t>(i)].TryGet();
    // A pad that is gone keeps its number, and the slot count comes from the first pad that is
    // there.
    if (!pad) continue;
    // Every pad has the same grid.
    if (screen.padSlots == 0) screen.padSlots = static_cast<int>(pad->cellTfs.size());
    if (screen.selectedPad < 0 && pad->backgroundImage && pad->backgroundImage->Object().ActiveInHierarchy())
      screen.selectedPad = i;
  }
}

bots::Point CentreShown(const ll::GameObject& object) {
  const auto* rect = object.GetComponent<ll::RectTransform>();
  const ll::Vec2 centre = rect ? rect->ScreenRect().Center() : object.Position().XY();
  return {centre.x, centre.y};
}

void ReadCells(const CellSpawner& spawner, RecordNames& names, std::vector<bots::CellView>& cells) {
  cells.clear();
  // Empty references are skipped, so an index counts live cells only: with the second of three
  // gone, the third gets index 1.
  for (const auto& ref : spawner.cells)
    if (const Cell* cell = ref.TryGet()) {
      const ll::GameObject& body = cell->dragImage ? cell->dragImage->Object() : cell->Object();
      cells.push_back({names.Of(cell->Data()), cell->CellGrade(), cell->PadIndex(), cell->Slot(), CentreShown(body),
                       cell->fillImage ? cell->fillImage->fillAmount : 0});
    }
}

}  // namespace lastline
