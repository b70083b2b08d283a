// Timed routines: coroutines that belong to a component and are resumed by the engine between
// frames.
//
//   engine::Routine Blink(Widget& w) {
//     for (;;) { w.Toggle(); co_await engine::Wait(0.5f); }
//   }
//   RoutineHandle h = StartRoutine(Blink(w));   // the first step runs inside this call
//   co_await h;                                 // in another routine: resumes when Blink ends
//
// A wait of N seconds resumes at the first frame at which N seconds of engine time have passed
// since the wait began. Replacing the scene destroys every routine of the old scene without
// resuming it.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/coro.h"

namespace engine {

class Scheduler;

struct RoutineState {
  bool done = false;
};

// What StartRoutine returns; another routine can co_await it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Done() const { return !state_ || state_->done; }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// co_await Wait(seconds)
struct Wait {
  // Spelled out: the web toolchain's clang 14 has no aggregate initialisation with parentheses.
  explicit Wait(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes between this frame and the next.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct RoutineAwaiter {
  std::shared_ptr<RoutineState> awaited;
  bool await_ready() const noexcept { return !awaited || awaited->done; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(const RoutineHandle& h) { return {h.State()}; }

}  // namespace engine
