// The window front end on SDL's dummy video driver: it runs for the asked time, turns mouse and
// touch into pointer events on the canvas, and says so plainly when there is no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/WindowFrontEnd.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace {

/// Sets an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

SDL_Window* GameWindow() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == "Last Line") return w;
  return nullptr;
}

struct Press {
  int finger;
  ll::Vec2 position;
};

// Covers the canvas, notes every press, and once the window is up sends a click and a tap through
// SDL as a real device would.
class Pad : public ll::Component, public ll::PointerDownHandler {
 public:
  std::vector<Press> presses;
  int frames = 0;
  bool sendsInput = true;

  void Update() override {
    if (++frames == 3 && sendsInput) SendInput();
  }
  void OnPointerDown(const ll::PointerEvent& event) override { presses.push_back({event.fingerId, event.position}); }

 private:
  static void SendInput() {
    SDL_Window* window = GameWindow();
    ASSERT_NE(window, nullptr);
    Uint32 id = SDL_GetWindowID(window);
    // The window is 1080 × 960: the canvas shows at half size, 540 wide, 270 pixels in from the left.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.button = {type, 0, id, 0, SDL_BUTTON_LEFT, 0, 1, 0, 405, 240};
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event e{};
      e.tfinger.type = type;
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = 77;
      e.tfinger.x = 0.5f;  // the middle of the window is the middle of the canvas
      e.tfinger.y = 0.75f;
      e.tfinger.windowID = id;
      SDL_PushEvent(&e);
    }
  }
};

// Asks for another window size, then looks at the window a few frames later.
class Resizer : public ll::Component {
 public:
  int frames = 0;
  int width = 0, height = 0;

  void Update() override {
    if (++frames == 2) GetWorld().Get<ll::Screen>().SetResolution(600, 800);
    if (frames == 4) SDL_GetWindowSize(GameWindow(), &width, &height);
  }
};

Pad& MakePad(ll::World& world) {
  auto& object = world.CreateObject("Pad");
  auto& rect = object.AddComponent<ll::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  object.AddComponent<ll::Image>();
  return object.AddComponent<Pad>();
}

TEST(RenderWindowFrontEnd, RunsForTheSecondsAndFeedsThePointer) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ll::World world;
  world.SetTargetFrameRate(60);
  Pad& pad = MakePad(world);
  ASSERT_EQ(lastline::RunWindow(world, 0.3, 1080, 960), 0);
  // It stops in the first frame that reaches the time (a frame counts at most kMaxDelta, however
  // long a loaded machine stalls it).
  EXPECT_GE(world.Time().unscaledTime, 0.3);
  EXPECT_LE(world.Time().unscaledTime, 0.3 + ll::FrameTime::kMaxDelta + 1e-6);
  EXPECT_GT(pad.frames, 0);

  ASSERT_EQ(pad.presses.size(), 2u);
  EXPECT_EQ(pad.presses[0].finger, 0);  // the mouse
  EXPECT_NEAR(pad.presses[0].position.x, 270, 2);
  EXPECT_NEAR(pad.presses[0].position.y, 1440, 2);
  EXPECT_EQ(pad.presses[1].finger, 1);  // the first touch
  EXPECT_NEAR(pad.presses[1].position.x, 540, 2);
  EXPECT_NEAR(pad.presses[1].position.y, 480, 2);

  world.Step(1.0 / 60);  // the window is gone; the world carries on without drawing
}

TEST(RenderWindowFrontEnd, ResolutionRequestResizesTheWindow) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ll::World world;
  auto& resizer = world.CreateObject("Resizer").AddComponent<Resizer>();
  ASSERT_EQ(lastline::RunWindow(world, 0.2, 540, 960), 0);
  EXPECT_EQ(resizer.width, 600);
  EXPECT_EQ(resizer.height, 800);
}

// What a browser's frame callback would do: one call, one frame, and the caller decides when the
// next comes. A closed window takes no further steps.
TEST(RenderWindowFrontEnd, OneFrameACallUntilTheWindowCloses) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ll::World world;
  Pad& pad = MakePad(world);
  ll::WindowFrame frame(world, "Last Line", 1080, 960);
  ASSERT_EQ(frame.Problem(), "");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame.RunOneFrame());
  EXPECT_EQ(world.Time().frame, 3);
  EXPECT_EQ(pad.frames, 3);

  EXPECT_TRUE(frame.RunOneFrame());  // the pad sent its click and tap in the third frame
  EXPECT_EQ(pad.presses.size(), 2u);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(frame.RunOneFrame());
  EXPECT_FALSE(frame.RunOneFrame());
  EXPECT_EQ(world.Time().frame, 4);
}

// A scripted page steps as the headless run does, however fast or slow the frames come; real time
// again once the fixed delta is lifted.
TEST(RenderWindowFrontEnd, FixedDeltaStepsByExactlyThatMuch) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ll::World world;
  ll::WindowFrame frame(world, "Last Line", 540, 960);
  ASSERT_EQ(frame.Problem(), "");
  frame.UseFixedDelta(0.25);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame.RunOneFrame());
  EXPECT_EQ(world.Time().unscaledTime, 0.75);
  frame.UseFixedDelta(0);
  ASSERT_TRUE(frame.RunOneFrame());
  EXPECT_NE(world.Time().unscaledTime, 1.0);  // the real moment since, not another 0.25
}

// A player stretches the window to a tall shape: the canvas keeps 9:16 in a band across it, and a
// press goes through the same fit, so a press on a bar reaches nothing.
TEST(RenderWindowFrontEnd, AResizedWindowKeepsTheCanvasWholeAndPressesFollowIt) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ll::World world;
  Pad& pad = MakePad(world);
  pad.sendsInput = false;
  ll::WindowFrame frame(world, "Last Line", 540, 960);
  ASSERT_EQ(frame.Problem(), "");
  EXPECT_TRUE(frame.RunOneFrame());
  SDL_SetWindowSize(GameWindow(), 1080, 2400);
  EXPECT_TRUE(frame.RunOneFrame());
  EXPECT_EQ(world.Get<ll::Screen>().PixelSize().height, 2400);
  const ll::NormalizedRect area = world.Get<ll::Screen>().CanvasArea();
  EXPECT_NEAR(area.y, 0.1, 1e-6);
  EXPECT_NEAR(area.height, 0.8, 1e-6);

  Uint32 id = SDL_GetWindowID(GameWindow());
  for (int y : {100, 1200}) {  // on the bar above the band, then the middle of the window
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.button = {type, 0, id, 0, SDL_BUTTON_LEFT, 0, 1, 0, 540, y};
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
  }
  EXPECT_TRUE(frame.RunOneFrame());
  ASSERT_EQ(pad.presses.size(), 1u);
  EXPECT_NEAR(pad.presses[0].position.x, 540, 1);
  EXPECT_NEAR(pad.presses[0].position.y, 960, 1);
}

TEST(RenderWindowFrontEnd, NoDisplayIsSaidPlainly) {
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ll::World world;
  testing::internal::CaptureStderr();
  int code = lastline::RunWindow(world, 1.0, 540, 960);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(said.rfind("lastline: no display available (", 0), 0u) << said;
  EXPECT_EQ(world.Time().frame, 0);
}

}  // namespace
