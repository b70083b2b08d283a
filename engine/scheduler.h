// Keeps a scene's suspended routines and repeat timers, and resumes them between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler() { Clear(); }

  RoutineHandle Start(Routine routine);
  // The engine time and frame that waits begun from now on are measured from.
  void SetTime(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  // Resumes every routine whose wait is over, then fires due timers.
  void Tick();
  // Destroys every routine without resuming it and drops every timer.
  void Clear();

  void Repeat(Component* owner, std::function<void()> fn, float first, float every);
  void CancelRepeats(Component* owner);

  size_t RoutineCount() const { return waiting_.size(); }
  // The engine time at which the next routine or timer becomes due: the current time for one
  // waiting for the next frame (or for a routine that has ended), +infinity when every routine
  // waits for something other than time and no timer runs.
  double NextDue() const;

  // Called by the awaiters while a routine suspends.
  void WaitSeconds(Routine::Handle h, float seconds);
  void WaitFrame(Routine::Handle h);
  void WaitRoutine(Routine::Handle h, std::shared_ptr<RoutineState> awaited);

 private:
  enum class Kind { Seconds, Frame, Routine };
  struct Entry {
    Routine::Handle handle;
    Kind kind;
    double since;
    double seconds;
    uint64_t frame;
    std::shared_ptr<RoutineState> awaited;
  };
  struct Timer {
    Component* owner;
    std::function<void()> fn;
    double next;
    double every;
  };

  bool Due(const Entry& e) const;
  void Run(Routine::Handle h);

  std::vector<Entry> waiting_;
  std::vector<Timer> timers_;
  double now_ = 0;
  uint64_t frame_ = 0;
  Routine::Handle starting_;
};

}  // namespace engine
