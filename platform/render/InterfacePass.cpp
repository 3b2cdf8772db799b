/*
 * Walks the world's object trees once per frame and turns each active element into painter calls:
 * its image first, then its label, then its children. Two lists are filled during the walk and
 * emptied at the start of the next: slider fractions waiting for their fill elements, and elements
 * put off until the drag layer is drawn. A slider must be visited before its fill element, which
 * holds while the fill is a descendant. Dimming is passed down by value, so a disabled button
 * darkens its whole subtree and no sibling.
 */
#include "platform/render/InterfacePass.h"

#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ll {

namespace {

// How a button that cannot be pressed looks: darker, a little see-through.
Color Dim(Color c) { return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.8f}; }

// Radial fills start at the bottom, right, top or left, and go clockwise.
float RadialStartDegrees(int origin) {
  // Angles run counter-clockwise from the right with y up, so -90 is the bottom; an origin outside
  // 1 to 3 also starts there.
  switch (origin) {
    case 1: return 0;
    case 2: return 90;
    case 3: return 180;
    default: return -90;
  }
}

// A negative sliderFraction means no slider drives this image, and its own fill settings apply.
void DrawImage(Painter& painter, const Image& image, const Rect& rect, Color color, float sliderFraction) {
  const Sprite* sprite = image.sprite;
  float amount = image.fillAmount;
  FillMethod method = image.fillMethod;
  int origin = image.fillOrigin;
  if (sliderFraction >= 0) {  // a slider fills its element from the left
    amount = sliderFraction;
    method = FillMethod::Horizontal;
    origin = 0;
  }
  // A full fill takes the whole-picture route, whatever the method.
  if (method == FillMethod::None || amount >= 1) {
    if (sprite) painter.DrawSprite(*sprite, rect, color);
    else painter.FillRect(rect, color);
    return;
  }
  if (amount <= 0) return;
  // Cuts the rectangle from the side opposite the origin: x from 100 to 300 at 0.25 shows 100 to
  // 150, or 250 to 300 with origin 1.
  Rect shown = rect;
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == 1) shown.min.x = rect.max.x - rect.Width() * amount;
      else shown.max.x = rect.min.x + rect.Width() * amount;
      break;
    case FillMethod::Vertical:
      if (origin == 1) shown.min.y = rect.max.y - rect.Height() * amount;
      else shown.max.y = rect.min.y + rect.Height() * amount;
      break;
    case FillMethod::Radial360:
      painter.DrawRadial(sprite, rect, color, amount, RadialStartDegrees(origin), true);
      return;
    case FillMethod::None: break;
  }
  // The full rectangle goes along too, so the sprite is cut to the shown part, not squeezed into
  // it.
  painter.DrawPart(sprite, rect, shown, color);
}

BoxAlign Place(float fraction) { return fraction < 0.25f ? BoxAlign::Start : fraction > 0.75f ? BoxAlign::End : BoxAlign::Center; }

void DrawLabel(Painter& painter, const Text& label, const Rect& rect, Color color) {
  float across = HorizontalFraction(label.alignment);
  TextStyle style;
  style.size = label.fontSize;
  style.bold = label.bold;
  style.color = color;
  style.outline = label.outline.width;
  style.outlineColor = label.outline.color;
  style.wrapWidth = static_cast<int>(rect.Width());  // labels wrap inside their rectangle
  style.align = across < 0.25f ? LineAlign::Left : across > 0.75f ? LineAlign::Right : LineAlign::Center;
  painter.DrawText(label.text, style, rect, Place(across), Place(VerticalFraction(label.alignment)));
}

}  // namespace

// The lists hold plain pointers into the scene, so they are emptied before each walk.
void InterfacePass::Draw(Painter& painter, World& world) {
  sliderFills_.clear();
  dragLayer_.clear();
  dragLayerDrawn_ = 0;
  for (GameObject* root : world.Roots()) DrawTree(painter, *root, false);
  DrawDragLayer(painter);  // met after the layer element, or with none in the scene
}

void InterfacePass::DrawDragLayer(Painter& painter) {
  // One on the layer inside another is met while drawing that one, and so drawn after it.
  for (; dragLayerDrawn_ < dragLayer_.size(); ++dragLayerDrawn_) {
    // Reads by index, because drawing an element can append to the list and move its storage.
    const GameObject& object = *dragLayer_[dragLayerDrawn_].first;
    DrawElement(painter, object, object.GetComponent<RectTransform>(), dragLayer_[dragLayerDrawn_].second);
  }
}

void InterfacePass::DrawTree(Painter& painter, const GameObject& object, bool dimmed) {
  // An inactive object hides its whole subtree.
  if (!object.ActiveSelf()) return;
  const auto* element = object.GetComponent<RectTransform>();
  if (element && element->onDragLayer) {
    // Keeps the dimming inherited so far, since the parents are no longer at hand when the layer
    // is drawn.
    dragLayer_.emplace_back(&object, dimmed);
    return;
  }
  DrawElement(painter, object, element, dimmed);
}

void InterfacePass::DrawElement(Painter& painter, const GameObject& object, const RectTransform* element, bool dimmed) {
  if (auto* button = object.GetComponent<Button>(); button && !button->IsInteractable()) dimmed = true;
  if (element) {
    Rect rect = element->ScreenRect();
    if (auto* slider = object.GetComponent<Slider>(); slider && slider->fillRect)
      sliderFills_.emplace_back(&slider->fillRect->Object(), slider->NormalizedValue());
    if (auto* image = object.GetComponent<Image>(); image && image->enabled) {
      float fraction = -1;
      for (auto& [fill, value] : sliderFills_)
        if (fill == &object) fraction = value;
      Color color = image->DrawnColor();
      DrawImage(painter, *image, rect, dimmed ? Dim(color) : color, fraction);
    }
    if (auto* label = object.GetComponent<Text>()) {
      Color color = label->DrawnColor();
      DrawLabel(painter, *label, rect, dimmed ? Dim(color) : color);
    }
  }
  // Runs for objects without a RectTransform too, so elements below a plain object are still
  // reached.
  for (const GameObject* child : object.Children()) DrawTree(painter, *child, dimmed);
  if (element && element->dragLayer) DrawDragLayer(painter);
}

}  // namespace ll
