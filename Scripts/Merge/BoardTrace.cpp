/*
 * Emits a snapshot of the board as one trace event, naming each cell's data by its content id.
 */
#include "Scripts/Merge/BoardTrace.h"

#include "platform/content/ContentDb.h"

std::string_view RecordId(const ll::World& world, const EntityData* record) {
  // Records carry no id of their own; the content knows which file each one came from.
  if (const ll::ContentDb* db = world.Content())
    for (const ll::AssetEntry* entry : db->AllOf<EntityData>())
      if (entry->value.get() == record) return entry->id;
  return "";
}

void TraceBoard(ll::World& world, int selected, const std::vector<ll::Ref<Cell>>& cells) {
  ll::Trace& trace = world.GetTrace();
  // Leaves early, as each listed cell costs a search through the content.
  if (!trace.Enabled()) return;
  nlohmann::ordered_json listed = nlohmann::ordered_json::array();
  for (const auto& cell : cells)
    if (cell)
      listed.push_back({{"record", RecordId(world, cell->Data())},
                        {"grade", cell->CellGrade()},
                        {"pad", cell->PadIndex()},
                        {"slot", cell->Slot()}});
  trace.Emit("board", {{"selected", selected}, {"cells", listed}});
}
