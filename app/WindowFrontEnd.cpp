#include "app/WindowFrontEnd.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/PointerInput.h"

namespace lastline {

namespace {

constexpr int kDefaultFrameRate = 60;  // when the game sets none, so an unsynced display does not spin

// The renderer's logical size makes SDL report mouse positions in canvas pixels (y down) and
// finger positions as fractions of the canvas.
ll::Vec2 MouseToCanvas(int x, int y) { return {static_cast<float>(x), static_cast<float>(ll::kCanvasHeight - y)}; }
ll::Vec2 FingerToCanvas(float x, float y) { return {x * ll::kCanvasWidth, (1 - y) * ll::kCanvasHeight}; }

/// Turns SDL's input events into pointer events: the mouse is finger 0, touches 1, 2, ...
class PointerFeed {
 public:
  explicit PointerFeed(ll::PointerInput& input) : input_(input) {}

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          input_.Down(0, MouseToCanvas(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) input_.Move(0, MouseToCanvas(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          input_.Up(0, MouseToCanvas(e.button.x, e.button.y));
        }
        break;
      case SDL_FINGERDOWN: input_.Down(FingerNumber(e.tfinger.fingerId), FingerToCanvas(e.tfinger.x, e.tfinger.y)); break;
      case SDL_FINGERMOTION:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
          input_.Move(it->second, FingerToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
          input_.Up(it->second, FingerToCanvas(e.tfinger.x, e.tfinger.y));
          fingers_.erase(it);
        }
        break;
      default: break;
    }
  }

 private:
  // The lowest number no finger down holds, so numbers stay small and are reused.
  int FingerNumber(SDL_FingerID id) {
    auto taken = [this](int number) {
      for (auto& [finger, n] : fingers_)
        if (n == number) return true;
      return false;
    };
    int number = 1;
    while (taken(number)) ++number;
    fingers_[id] = number;
    return number;
  }

  ll::PointerInput& input_;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

bool PollEvents(PointerFeed& feed) {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) open = false;
    feed.Handle(e);
  }
  return open;
}

int Play(ll::World& world, ll::WindowBackend& window, std::optional<double> seconds,
         const std::function<void()>& beforeFrame) {
  auto& renderer = world.Get<ll::Renderer>();
  if (std::string problem = renderer.Attach(&window); !problem.empty()) {
    std::cerr << "lastline: " << problem << '\n';
    return 1;
  }
  PointerFeed feed(world.Get<ll::PointerInput>());
  auto& screen = world.Get<ll::Screen>();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (PollEvents(feed) && !(seconds && world.Time().unscaledTime >= *seconds)) {
    if (auto size = screen.TakeResolutionRequest()) window.Resize(size->width, size->height);
    Uint64 now = SDL_GetPerformanceCounter();
    if (beforeFrame) beforeFrame();
    world.Step(static_cast<double>(now - last) / ticks);  // draws and presents in its render phase
    last = now;
    // Vsync may already have waited; the target rate caps displays that refresh faster or not at all.
    int fps = world.Time().targetFrameRate > 0 ? world.Time().targetFrameRate : kDefaultFrameRate;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
    if (spent < 1.0 / fps) SDL_Delay(static_cast<Uint32>((1.0 / fps - spent) * 1000));
  }
  renderer.Attach(nullptr);
  return 0;
}

}  // namespace

int RunWindow(ll::World& world, std::optional<double> seconds, int windowWidth, int windowHeight,
              const std::function<void()>& beforeFrame) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "lastline: no display available (" << SDL_GetError() << ")\n";
    return 1;
  }
  // With no display SDL falls back to drivers that show nothing; only a caller who asked for one
  // (tests set SDL_VIDEODRIVER) wants a window nobody can see.
  std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    std::cerr << "lastline: no display available (only SDL's " << driver << " video driver works here)\n";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 1;
  }
  int code;
  {
    ll::WindowBackend window("Last Line", windowWidth, windowHeight);
    if (!window.Problem().empty()) {
      std::cerr << "lastline: no display available (" << window.Problem() << ")\n";
      code = 1;
    } else {
      code = Play(world, window, seconds, beforeFrame);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return code;
}

}  // namespace lastline
