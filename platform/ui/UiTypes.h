#pragma once

namespace ll {

class TypeRegistry;

/// RectTransform, Image, Slider, Text, Button and GridLayoutGroup (idempotent).
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace ll
