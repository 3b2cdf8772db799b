// Values the interface elements keep in range: image fill amounts and slider values.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/ui/UiTestSupport.h"

namespace {

TEST(UiValues, FillAmountIsClampedToZeroToOne) {
  struct Case {
    float set;
    float kept;
  };
  // Both limits are tried as well as a value beyond each, so a clamp that shifts 0 or 1 would
  // show.
  const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}};
  ll::World world;
  auto& image = world.CreateObject("Fill").AddComponent<ll::Image>();
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(image.fillAmount, c.kept) << "set " << c.set;
  }
}

TEST(UiValues, SliderValueIsClampedIntoItsRange) {
  struct Case {
    float min, max, set;
    float kept, fraction;
  };
  // The fraction is the kept value's place in the range: 15 in 10..20 gives (15 - 10) / (20 - 10)
  // = 0.5, and 25 is first kept as 20, which gives 1. For 5..5 that division would be by zero, so
  // the expected fraction is 0.
  const Case cases[] = {
      {0, 1, 0.4f, 0.4f, 0.4f}, {0, 1, 1.2f, 1, 1},   {0, 1, -0.3f, 0, 0},  // the game's health and time bars
      {10, 20, 15, 15, 0.5f},   {10, 20, 5, 10, 0},    {10, 20, 25, 20, 1},
      {5, 5, 7, 5, 0},  // an empty range holds its one value
  };
  ll::World world;
  auto& slider = world.CreateObject("Bar").AddComponent<ll::Slider>();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "range " << c.min << ".." << c.max << ", set " << c.set);
    // One slider serves all cases, so both limits must be in place before SetValue clamps against
    // them; the value from the previous case may lie outside the new range until then.
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value, c.kept);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.fraction);
  }
}

TEST(UiValues, AuthoredValuesOutOfRangeAreClampedAtCreation) {
  // No setter runs here: the values come straight from the JSON, so 3 must become 1 and -20 must
  // become 0 while the objects are created.
  uitest::UiScene scene(R"([{"name": "Hp", "components": [
      {"type": "Image", "fillAmount": 3, "fillMethod": "Radial360", "fillOrigin": 2},
      {"type": "Slider", "minValue": 0, "maxValue": 100, "value": -20, "fillRect": "#fill"}],
    "children": [{"name": "Fill", "id": "fill", "rect": {}}]}])");
  auto& image = scene.Get<ll::Image>("Hp");
  EXPECT_FLOAT_EQ(image.fillAmount, 1);
  EXPECT_EQ(image.fillMethod, ll::FillMethod::Radial360);
  auto& slider = scene.Get<ll::Slider>("Hp");
  EXPECT_FLOAT_EQ(slider.value, 0);
  // The reference names an object by id, yet the slider holds that object's RectTransform, even
  // though the child comes later in the text than the slider.
  EXPECT_EQ(slider.fillRect.TryGet(), scene.At("Hp/Fill").GetComponent<ll::RectTransform>());
}

TEST(UiValues, AnimatedAlphaMultipliesTheColour) {
  ll::World world;
  auto& image = world.CreateObject("Icon").AddComponent<ll::Image>();
  image.color = {1, 0.5f, 0, 0.8f};
  ll::Visual& visual = image;
  visual.SetAnimatedAlpha(0.5f);
  // 0.8 × 0.5 = 0.4: the animation scales the authored alpha instead of replacing it, and leaves
  // the colour channels alone.
  EXPECT_FLOAT_EQ(image.DrawnColor().a, 0.4f);
  EXPECT_FLOAT_EQ(image.DrawnColor().g, 0.5f);
}

}  // namespace
