// Screen set-up, state labels and the scene buttons' content check.
#include <gtest/gtest.h>

#include "Scripts/Managers/StateText.h"
#include "Scripts/Resolution.h"
#include "app/Session.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/support/TempContent.h"

namespace {

struct Fit {
  int width, height;
  ll::NormalizedRect viewport;
  int requestedHeight;  // of the 1080-wide full-screen resolution
};

// The viewport keeps the design's ratio of 1080 / 1920 = 0.5625 and is centred. At 1080 x 2400 the
// screen's ratio is 0.45, so the height is 0.45 / 0.5625 = 0.8 and y is (1 - 0.8) / 2 = 0.1. At
// 1536 x 2048 it is 0.75, so the width is 0.5625 / 0.75 = 0.75. The requested height is 1080 *
// height / width, cut to a whole number: 607.5 gives 607.
const Fit kFits[] = {
    {1080, 2400, {0, 0.1f, 1, 0.8f}, 2400},      // taller than the design: a band
    {1536, 2048, {0.125f, 0, 0.75f, 1}, 1440},   // wider: a column
    {1080, 1920, {0, 0, 1, 1}, 1920},            // the design itself: everything
    {1920, 1080, {0.341796875f, 0, 0.31640625f, 1}, 607},
};

void ExpectViewport(const ll::NormalizedRect& got, const ll::NormalizedRect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-5) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5) << what;
  EXPECT_NEAR(got.width, want.width, 1e-5) << what;
  EXPECT_NEAR(got.height, want.height, 1e-5) << what;
}

TEST(Resolution, FitsTheMainCameraToEveryScreenShape) {
  for (const Fit& fit : kFits) {
    const std::string what = std::to_string(fit.width) + " x " + std::to_string(fit.height);
    ll::World world;
    auto& camera = world.CreateObject("Main Camera").AddComponent<ll::Camera>();
    auto& resolution = world.CreateObject("Resolution").AddComponent<Resolution>();
    // The size is set after the component exists and no frame is stepped, so the fit checked below
    // comes from the direct SetResolution1 call.
    world.Get<ll::Screen>().SetPixelSize({fit.width, fit.height});
    resolution.SetResolution1();
    ExpectViewport(camera.viewport, fit.viewport, what);
    ExpectViewport(world.Get<ll::Screen>().CanvasArea(), fit.viewport, what + ": the canvas goes through the same fit");
    // PixelViewport measures in canvas units: its size is the same for all four screens, though
    // the viewports cover different numbers of real pixels.
    EXPECT_NEAR(camera.PixelViewport().Width(), ll::kCanvasWidth, 0.01) << what << ": the camera covers the canvas";
    EXPECT_NEAR(camera.PixelViewport().Height(), ll::kCanvasHeight, 0.01) << what;
    auto requested = world.Get<ll::Screen>().FullScreenResolution();
    ASSERT_TRUE(requested) << what;
    EXPECT_EQ(requested->width, 1080) << what;
    EXPECT_EQ(requested->height, fit.requestedHeight) << what;
    EXPECT_FALSE(world.Get<ll::Screen>().TakeResolutionRequest()) << "a full-screen request never resizes a window";
  }
}

TEST(Resolution, StartsAtTheDesignResolutionAndRefitsAfterEveryResize) {
  ll::World world;
  auto& camera = world.CreateObject("Main Camera").AddComponent<ll::Camera>();
  world.CreateObject("Resolution").AddComponent<Resolution>();
  // Read before any step, so the request must have been made as the component was added.
  auto requested = world.Get<ll::Screen>().FullScreenResolution();
  ASSERT_TRUE(requested);
  EXPECT_EQ(requested->width, 1080);
  EXPECT_EQ(requested->height, 1920);
  for (const Fit& fit : kFits) {
    world.Get<ll::Screen>().SetPixelSize({fit.width, fit.height});
    // SetResolution1 is not called here: the component has to pick up the new size by itself
    // within one frame.
    world.Step(0.1);
    ExpectViewport(camera.viewport, fit.viewport, std::to_string(fit.width) + " x " + std::to_string(fit.height));
  }
  world.Get<ll::Screen>().SetPixelSize({0, 0});  // minimised
  world.Step(0.1);
  // The loop above ended on index 3, the last row of kFits; a row added after it would need this
  // index moved. A size of 0 x 0 has no ratio to fit.
  ExpectViewport(camera.viewport, kFits[3].viewport, "a screen with no size keeps the last fit");
}

TEST(Resolution, APointerOnTheScreenMapsThroughTheFitOntoTheCanvas) {
  struct Case {
    int width, height;
    float x, yDown;  // fractions of the screen, as a window reports them
    ll::Vec2 canvas;
  };
  // The window counts y down from the top, the canvas up from its bottom. At 1080 x 2400, 0.1 down
  // is 0.9 up, and (0.9 - 0.1) / 0.8 * 1920 = 1920; 0.95 down is 0.05 up, which gives -120. Points
  // on the bars are not clamped, so they land outside the canvas.
  for (const Case& c : {Case{1080, 1920, 0.5f, 0.5f, {540, 960}}, Case{1080, 1920, 0, 1, {0, 0}},
                        Case{1080, 2400, 0.25f, 0.1f, {270, 1920}},  // the top edge of the band
                        Case{1080, 2400, 0.5f, 0.95f, {540, -120}},  // on the bar below
                        Case{1536, 2048, 0.125f, 0.5f, {0, 960}},    // the left edge of the column
                        Case{1536, 2048, 0.875f, 0, {1080, 1920}}}) {
    // This world has no camera and no Resolution component: the mapping follows from the screen's
    // size alone.
    ll::World world;
    world.Get<ll::Screen>().SetPixelSize({c.width, c.height});
    ll::Vec2 got = world.Get<ll::Screen>().ToCanvas(c.x, c.yDown);
    EXPECT_NEAR(got.x, c.canvas.x, 0.05) << c.width << " x " << c.height << " at " << c.x << ", " << c.yDown;
    EXPECT_NEAR(got.y, c.canvas.y, 0.05) << c.width << " x " << c.height << " at " << c.x << ", " << c.yDown;
  }
}

TEST(StateText, WritesTheLabelAtAnIndexAndLogsOneOutsideTheSet) {
  ll::ContentErrors errors;
  auto db = lastline::LoadContent(LASTLINE_FIXTURES "/shell", errors);
  ll::World world;
  world.SetContent(db.get());
  std::vector<std::string> logged;
  world.GetLog().AddSink([&](ll::LogLevel, std::string_view line) { logged.emplace_back(line); });
  world.InstantiateScene("Counter");
  ASSERT_TRUE(StateText::instance);
  StateText::instance->SetText("ready", 1);
  // The set holds two labels, so 2 is the first index past its end and -1 the one before its
  // start.
  StateText::instance->SetText("nowhere", 2);
  StateText::instance->SetText("nowhere", -1);
  auto label = [&](const std::string& path) {
    for (auto* t : world.FindAll<ll::Text>())
      if (t->Object().Path() == path) return t->text;
    return std::string("<none>");
  };
  EXPECT_EQ(label("Canvas/Second"), "ready");
  EXPECT_EQ(label("Canvas/First"), "");
  EXPECT_EQ(logged, (std::vector<std::string>{"StateText.SetText() : no label 2", "StateText.SetText() : no label -1"}));
}

TEST(StateText, TheLatestSetTakesTheInstance) {
  ll::World world;
  world.CreateObject("First").AddComponent<StateText>();
  auto& second = world.CreateObject("Second").AddComponent<StateText>();
  // Both components are still alive; the later one replaces the static reference as it is added,
  // without a frame being stepped.
  EXPECT_EQ(StateText::instance.TryGet(), &second);
}

TEST(SceneButtons, CheckRefusesAButtonNamingNoScene) {
  test::TempDir dir;
  ll::ContentErrors errors;
  test::LoadFiles(dir, {{"manifest.json", R"({"kind": "Manifest", "firstScene": "scenes/Menu"})"},
                        {"scenes/Menu.json", R"({"kind": "Scene", "objects": [{"name": "Go", "id": "go",
                            "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image"}, {"type": "Button"},
                            {"type": "SceneManager", "button": "#go", "sceneName": "scenes/Nowhere"}]},
                           {"name": "Stay", "id": "stay", "rect": {"sizeDelta": [10, 10]},
                            "components": [{"type": "Image"}, {"type": "Button"},
                            {"type": "SceneManager", "button": "#stay", "sceneName": "Menu"}]}]})"}},
                  errors);
  EXPECT_TRUE(test::HasError(errors, "scenes/Menu.json", "/objects/0/components/2/sceneName", "no scene \"scenes/Nowhere\""))
      << test::Listed(errors);
  // Exactly one error: "Stay" names its scene as plain "Menu", without the folder, and that is
  // accepted.
  EXPECT_EQ(errors.All().size(), 1u) << test::Listed(errors);
}

}  // namespace
