/*
 * Forwards routine calls to the component's world, which runs each routine on the component's
 * behalf.
 */
#include "platform/core/Component.h"

#include "platform/core/World.h"

namespace ll {

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { GetWorld().StopRoutine(handle); }

}  // namespace ll
