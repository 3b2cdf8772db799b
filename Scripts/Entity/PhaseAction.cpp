/*
 * Holds the shared banner reference, which stays empty until the first Awake fills it.
 */
#include "Scripts/Entity/PhaseAction.h"

ll::Ref<PhaseAction> PhaseAction::Instance;
