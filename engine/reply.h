// How a service's answer comes back to the component that asked.
//
//   web.Send(request, GetEngine().ReplyTo<WebResponse>([this](WebResponse r) { ... }));
//
// A service calls a Reply whenever its answer is ready; the call only queues it. The engine runs
// the queued answers in one fixed step of the frame (after input, before routines), and only
// those of the scene that was current when the Reply was made: replacing the scene drops the
// rest, as it ends that scene's routines. A Reply may be called more than once (ad events).
//
// A routine waits for an answer as it waits for a time:
//
//   engine::Pending<WebResponse> answer;
//   web.Send(request, GetEngine().ReplyTo(answer));
//   WebResponse r = co_await answer;
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/routine.h"

namespace engine {

// The answers queued for the next service step.
class AnswerQueue {
 public:
  void Post(uint64_t scene, std::function<void()> answer) {
    queued_.push_back({scene, std::move(answer)});
  }
  bool Empty() const { return queued_.empty(); }
  // Runs, in order, every answer queued for `scene`, and drops those of any other scene. Answers
  // queued while this runs wait for the next step.
  void Deliver(uint64_t scene) {
    for (Entry& e : std::exchange(queued_, {}))
      if (e.scene == scene) e.answer();
  }

 private:
  struct Entry {
    uint64_t scene;
    std::function<void()> answer;
  };
  std::vector<Entry> queued_;
};

template <class... Args>
class Reply {
 public:
  Reply() = default;
  Reply(AnswerQueue& queue, uint64_t scene, std::function<void(Args...)> fn)
      : queue_(&queue), scene_(scene), fn_(std::make_shared<std::function<void(Args...)>>(fn)) {}

  // Queues the answer; a Reply that was never bound ignores it.
  void operator()(Args... args) const {
    if (!queue_) return;
    queue_->Post(scene_, [fn = fn_, tuple = std::make_tuple(std::move(args)...)]() mutable {
      std::apply(*fn, std::move(tuple));
    });
  }
  explicit operator bool() const { return queue_ != nullptr; }

 private:
  AnswerQueue* queue_ = nullptr;
  uint64_t scene_ = 0;
  std::shared_ptr<std::function<void(Args...)>> fn_;
};

// An answer a routine can co_await; it resumes in the routine step of the frame the answer came.
template <class T>
class Pending {
 public:
  struct State : RoutineState {
    std::optional<T> value;
  };

  Pending() : state_(std::make_shared<State>()) {}
  bool Ready() const { return state_->done; }
  // The answer, once Ready().
  T& Value() const { return *state_->value; }
  std::function<void(T)> Setter() const {
    return [s = state_](T value) {
      s->value = std::move(value);
      s->done = true;
    };
  }

  bool await_ready() const noexcept { return state_->done; }
  void await_suspend(Routine::Handle h) const { RoutineAwaiter{state_}.await_suspend(h); }
  T await_resume() const { return std::move(*state_->value); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
