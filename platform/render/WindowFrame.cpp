/*
 * Brings up SDL video, a window and its input, then runs the world one frame at a time. The
 * constructor stops at the first failure with a problem text and sets open_ last, so RunOneFrame
 * touches the window, screen and input only when all of them exist. Each frame pumps events,
 * applies a requested resolution and steps the world; lastFrame_ marks its start, for the next
 * step's length and for WaitForNextFrame.
 */
#include "platform/render/WindowFrame.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowBackend.h"
#include "platform/render/WindowInput.h"
#include "platform/ui/PointerInput.h"

namespace ll {

namespace {

constexpr int kDefaultFrameRate = 60;  // when the game sets none, so an unsynced display does not spin

double Seconds(std::uint64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

WindowFrame::WindowFrame(World& world, const char* title, int width, int height) : world_(world) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem_ = std::string("no display available (") + SDL_GetError() + ")";
    return;
  }
  videoStarted_ = true;
  // With no display SDL falls back to drivers that show nothing; only a caller who asked for one
  // (tests set SDL_VIDEODRIVER) wants a window nobody can see.
  std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    problem_ = "no display available (only SDL's " + driver + " video driver works here)";
    return;
  }
  window_ = std::make_unique<WindowBackend>(title, width, height);
  if (!window_->Problem().empty()) {
    problem_ = "no display available (" + window_->Problem() + ")";
    return;
  }
  // Attach answers with what is missing, empty on success. input_ is made only after that, so the
  // destructor can take it as the sign that there is a window to detach.
  if (std::string missing = world_.Get<Renderer>().Attach(window_.get()); !missing.empty()) {
    problem_ = missing;
    return;
  }
  screen_ = &world_.Get<Screen>();
  input_ = std::make_unique<WindowInput>(world_.Get<PointerInput>(), *screen_, *window_);
  ReportScreenSize();
  // Counting starts here, so that the first step does not include the time spent opening the
  // window.
  lastFrame_ = SDL_GetPerformanceCounter();
  open_ = true;
}

// The order matters: the renderer lets go of the window before it is destroyed, and the window
// goes before the video subsystem it needs.
WindowFrame::~WindowFrame() {
  if (input_) world_.Get<Renderer>().Attach(nullptr);
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowFrame::RunOneFrame() {
  if (open_) PumpEvents();
  if (!open_) return false;
  if (auto size = screen_->TakeResolutionRequest()) window_->Resize(size->width, size->height);
  std::uint64_t now = SDL_GetPerformanceCounter();
  world_.Step(fixedDelta_ > 0 ? fixedDelta_ : Seconds(now - lastFrame_));
  lastFrame_ = now;
  return true;
}

void WindowFrame::WaitForNextFrame() const {
  int fps = world_.Time().targetFrameRate > 0 ? world_.Time().targetFrameRate : kDefaultFrameRate;
  double spent = Seconds(SDL_GetPerformanceCounter() - lastFrame_);
  // At 60 frames a second with 10 ms spent, 6.67 ms remain and the cast makes that a sleep of 6.
  if (spent < 1.0 / fps) SDL_Delay(static_cast<Uint32>((1.0 / fps - spent) * 1000));
}

void WindowFrame::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) open_ = false;
    // SDL sends this event for resizes made by the program as well as by the user, so Resize is
    // reported through here too.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportScreenSize();
    input_->Handle(e);
  }
}

void WindowFrame::ReportScreenSize() {
  int width = 0, height = 0;
  window_->PixelSize(width, height);
  screen_->SetPixelSize({width, height});
}

}  // namespace ll
