#pragma once
#include "platform/core/Ref.h"

namespace ll::detail {

/// Process-wide table of object generations: Refs test presence here without a World, and a
/// removed object's slot gets a new generation so old handles stay absent.
ObjectHandle AllocateSlot();
void ReleaseSlot(ObjectHandle handle);

}  // namespace ll::detail
