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
  if (registry.FindComponent("RectTransform")) return;
  registry.AddComponent<RectTransform>("RectTransform");
  registry.AddComponent<Image>("Image");
  registry.AddComponent<Slider>("Slider");
  registry.AddComponent<Text>("Text");
  registry.AddComponent<Button>("Button");
  registry.AddComponent<GridLayoutGroup>("GridLayoutGroup");
  registry.AddComponent<SliderSpriteFill>("SliderSpriteFill");
}

}  // namespace ll
