#pragma once

namespace ll {
class TypeRegistry;
}

/// The merge board's components, records and content checks: pads, cells, the purchase bar.
void RegisterMergeTypes(ll::TypeRegistry& registry);
