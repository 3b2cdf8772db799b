/*
 * Adds the UI component types to a type registry, at most once per registry.
 */
#include "platform/ui/UiTypes.h"

#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SliderSpriteFill.h"
#include "platform/ui/Text.h"

namespace ll {

void RegisterUiTypes(TypeRegistry& registry) {
  // Finding RectTransform stands for the whole group: a registry that already has it, even from
  // elsewhere, gets none of the others.
  if (registry.FindComponent("RectTransform")) return;
  registry.AddComponent<RectTransform>();
  registry.AddComponent<Image>();
  registry.AddComponent<Slider>();
  registry.AddComponent<Text>();
  registry.AddComponent<Button>();
  registry.AddComponent<GridLayoutGroup>();
  registry.AddComponent<SliderSpriteFill>();
}

}  // namespace ll
