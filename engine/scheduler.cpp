/*
 * Runs coroutines in slices on the engine's clock. Start resumes a routine until it first
 * suspends; its awaiter then files the handle in the waiting list with the current time and frame,
 * and Tick resumes it once due. SetTime has to come before Tick, since due times are judged by the
 * stored clock.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

void Wait::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->WaitSeconds(h, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitFrame(h); }
void RoutineAwaiter::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->WaitRoutine(h, awaited);
}

RoutineHandle Scheduler::Start(Routine routine) {
  Routine::Handle h = routine.Release();
  h.promise().scheduler = this;
  // Taken before Run, which destroys the frame, promise included, of a routine that ends without
  // suspending.
  RoutineHandle handle(h.promise().state);
  Run(h);
  return handle;
}

void Scheduler::Run(Routine::Handle h) {
  h.resume();
  if (h.done()) {
    h.promise().state->done = true;
    h.destroy();
  }
}

void Scheduler::WaitSeconds(Routine::Handle h, float seconds) {
  waiting_.push_back({h, Kind::Seconds, now_, seconds, frame_, nullptr});
}
void Scheduler::WaitFrame(Routine::Handle h) {
  waiting_.push_back({h, Kind::Frame, now_, 0, frame_, nullptr});
}
void Scheduler::WaitRoutine(Routine::Handle h, std::shared_ptr<RoutineState> awaited) {
  waiting_.push_back({h, Kind::Routine, now_, 0, frame_, std::move(awaited)});
}

bool Scheduler::Due(const Entry& e) const {
  switch (e.kind) {
    case Kind::Seconds:
      // A wait of 0.5 begun at 10.0 in frame 7 ends once the time is 10.5 and the frame at least
      // 8; even a zero wait lasts until the next frame.
      return e.frame < frame_ && now_ - e.since >= e.seconds;
    case Kind::Frame:
      return e.frame < frame_;
    case Kind::Routine:
      // No frame test here, so a waiter can resume in the same Tick in which the awaited routine
      // ends.
      return e.awaited->done;
  }
  return false;
}

double Scheduler::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Entry& e : waiting_) {
    if (e.kind == Kind::Seconds) due = std::min(due, e.since + e.seconds);
    if (e.kind == Kind::Frame || (e.kind == Kind::Routine && e.awaited->done)) return now_;
  }
  for (const Timer& t : timers_) due = std::min(due, t.next);
  return due;
}

void Scheduler::Tick() {
  // A routine that ends can release routines waiting on it in the same pass, so sweep until no
  // routine is due; waits on time or frames never become due twice in one frame.
  for (bool progressed = true; progressed;) {
    progressed = false;
    for (size_t i = 0; i < waiting_.size(); ++i) {
      if (!Due(waiting_[i])) continue;
      Routine::Handle h = waiting_[i].handle;
      // Removed before resuming, because the routine may file a new wait and shift or reallocate
      // the list; the scan then restarts for the same reason.
      waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
      Run(h);
      progressed = true;
      break;
    }
  }
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (now_ < timers_[i].next) continue;
    // Counting from the planned time keeps the rhythm: planned for 5 with a period of 2 and fired
    // at 5.3, the next is 7, not 7.3.
    timers_[i].next += timers_[i].every;
    auto fn = timers_[i].fn;  // the call may cancel this timer
    fn();
  }
}

void Scheduler::Clear() {
  // The list holds bare handles, so emptying it alone would leak the coroutine frames.
  for (auto& e : waiting_) e.handle.destroy();
  waiting_.clear();
  timers_.clear();
}

void Scheduler::Repeat(Component* owner, std::function<void()> fn, float first, float every) {
  timers_.push_back({owner, std::move(fn), now_ + first, every});
}

void Scheduler::CancelRepeats(Component* owner) {
  std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

}  // namespace engine
