#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace ll {

class Screen;
class WindowBackend;
class WindowInput;
class World;

/// The window back end's frame: SDL's video start-up, the window drawing the world's frames, the
/// event pump (closing, mouse and touch, resolution requests) and the frame pacing, in one place.
/// RunOneFrame never waits, so a native loop and a browser's frame callback drive the same frame.
/// Warning: the world must outlive the frame; one window at a time (it owns SDL's video subsystem).
class WindowFrame {
 public:
  /// Starts SDL's video and opens a width × height window the world draws into; see Problem().
  WindowFrame(World& world, const char* title, int width, int height);
  ~WindowFrame();
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  /// Empty when the window is up; else why there is none (nothing is started then).
  const std::string& Problem() const { return problem_; }
  /// Pumps the window's events, then steps the world by the real time since the last frame (its
  /// render phase draws and presents). False, with no step, once the window has been closed.
  bool RunOneFrame();
  /// From now on each frame steps the world by exactly `seconds` rather than the real time since the
  /// last one, so that a scripted run in a window plays as the headless run does; 0 goes back to
  /// real time.
  void UseFixedDelta(double seconds) { fixedDelta_ = seconds; }
  /// Sleeps out the rest of the frame begun last at the world's target frame rate (60 when it sets
  /// none); what a native loop does between frames, where vsync alone may not hold it back.
  void WaitForNextFrame() const;

 private:
  void PumpEvents();
  /// Tells the screen the window's drawing size: at start and after every resize.
  void ReportScreenSize();

  World& world_;
  std::string problem_;
  bool videoStarted_ = false;
  bool open_ = false;  // up and not closed yet
  std::unique_ptr<WindowBackend> window_;
  std::unique_ptr<WindowInput> input_;
  Screen* screen_ = nullptr;
  std::uint64_t lastFrame_ = 0;  // SDL performance counter at the start of the last frame
  double fixedDelta_ = 0;        // 0: real time
};

}  // namespace ll
