/*
 * Makes a slot's rectangle square, and does nothing on an object without a RectTransform.
 */
#include "Scripts/Merge/CellTransform.h"

void CellTransform::SetSize(int Size) {
  if (auto* element = GetComponent<ll::RectTransform>()) element->SetSize({static_cast<float>(Size), static_cast<float>(Size)});
}
