#pragma once
#include <string_view>
#include <vector>

#include "Scripts/Merge/Cell.h"
#include "platform/core/World.h"

/// Emits the trace event `board`: the selected pad and, in the board's order, each cell's record
/// id, grade, pad and slot. Nothing is built while the trace is off.
void TraceBoard(ll::World& world, int selected, const std::vector<ll::Ref<Cell>>& cells);

/// The content id of a unit record ("units/Sword1"), as the board event names it; empty for a
/// record the content does not hold. Warning: the view lives as long as the content.
std::string_view RecordId(const ll::World& world, const EntityData* record);
