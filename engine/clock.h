// Engine time. The front end says how long each frame took: the real time in a window, a fixed
// step in tests and headless runs.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

struct Clock {
  float frameTime = 0;  // duration of the last frame, seconds
  // Seconds since the first frame began, as of the start of this frame. It accumulates, so it is
  // double: a float clock stops moving under 1/60-s frames after about six days.
  double frameClock = 0;
  uint64_t frameCount = 0;
};

// Measures real frame durations for the window and browser loops.
class RealClock {
 public:
  float Tick() {
    auto now = std::chrono::steady_clock::now();
    float dt = started_ ? std::chrono::duration<float>(now - last_).count() : 0.f;
    started_ = true;
    last_ = now;
    return dt;
  }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
