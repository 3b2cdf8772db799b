/*
 * Ends the text by destroying its whole object, not only this component.
 */
#include "Scripts/UI/SpawnTextElement.h"

#include "platform/core/World.h"

void SpawnTextElement::Destroy() { GetWorld().Destroy(Object()); }
