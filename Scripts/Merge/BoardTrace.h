#pragma once
#include <vector>

#include "Scripts/Merge/Cell.h"
#include "platform/core/World.h"

/// Emits the trace event `board`: the selected pad and, in the board's order, each cell's record
/// id, grade, pad and slot. Nothing is built while the trace is off.
void TraceBoard(ll::World& world, int selected, const std::vector<ll::Ref<Cell>>& cells);
