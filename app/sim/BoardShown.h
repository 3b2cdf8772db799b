#pragma once
// What the merge board shows: the purchase bar, the pads and the cells, numbered as the script
// commands number them.
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/ButtonSpawner.h"
#include "Scripts/Merge/CellSpawner.h"
#include "app/bots/Bot.h"

namespace lastline {

/// The content id of each unit record the board shows (its face), looked up once per record.
class RecordNames {
 public:
  /// Warning: `world` must outlive the names, and its content every view they give.
  explicit RecordNames(const ll::World& world) : world_(world) {}
  std::string_view Of(const EntityData* record);

 private:
  const ll::World& world_;
  std::vector<std::pair<const EntityData*, std::string_view>> known_;
};

/// The bar's buttons as `buy I` counts them: price label, whether it takes presses, the unit.
void ReadBar(const ButtonSpawner& bar, RecordNames& names, std::vector<bots::ButtonView>& buttons);
/// How many pads, the slots of a pad and which pad is highlighted.
void ReadPads(const CellPads& pads, bots::Screen& screen);
/// The centre of an object on screen: its interface rectangle's, else its position's.
bots::Point CentreShown(const ll::GameObject& object);
/// The cells as `drag-cell I` counts them: unit, grade, pad and slot, the body's centre and the
/// shade of the wait left.
void ReadCells(const CellSpawner& spawner, RecordNames& names, std::vector<bots::CellView>& cells);

}  // namespace lastline
