#pragma once
// Timed routines: coroutines owned by a component, resumed by the frame loop.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace ll {

class World;

/// `co_await Wait{s}` resumes in the first later frame whose scaled clock reached now + s.
/// Keep awaitables trivial: g++ 12 destroys non-trivial temporaries in a co_await operand twice.
struct Wait {
  float seconds = 0;
};
/// `co_await NextFrame{}` resumes in the next frame.
struct NextFrame {};

/// Identifies a started routine so that it can be stopped; 0 is "none".
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// Return type of a timed routine. Start it with Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    World* world = nullptr;     // its owner's, set when it starts; waits read its clocks
    double wakeAtClock = 0;     // scaled clock the wait runs to
    std::int64_t wakeFrame = 0; // earliest frame it may resume in

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(NextFrame next);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  /// Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace ll
