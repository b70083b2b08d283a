#include "app/front_end.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace app {

namespace {
// The frame time of the first frame after a still spell.
constexpr double RESUME_FRAME = 1.0 / 60;
}  // namespace

double FrameLoop::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FrameLoop::FrameLoop(App& app, FrontEnd& frontEnd, double minInterval, Clock now)
    : app_(app), frontEnd_(frontEnd), minInterval_(minInterval), now_(std::move(now)) {}

double FrameLoop::Turn() {
  if (frontEnd_.PollInput(app_.GetEngine().GetInput())) app_.GetEngine().RequestFrame();
  const double since = started_ ? now_() - lastFrame_ : 0;
  if (started_ && since < minInterval_) return minInterval_ - since;
  if (!started_ || app_.NeedsFrame(static_cast<float>(since))) {
    Frame(since);
    return 0;
  }
  lastTurnDrew_ = false;
  // Still: one slice of idle work, then at once another turn, which polls input before the next.
  if (app_.GetEngine().RunIdleSlice()) return 0;
  const engine::Engine& engine = app_.GetEngine();
  const double wake = engine.NextWakeTime() - (engine.GetClock().frameClock + since);
  if (wake == std::numeric_limits<double>::infinity()) return wake;
  return std::max(0.0, wake);
}

void FrameLoop::Frame(double sinceLast) {
  // Frame time is the previous frame's duration while frames follow each other; after a still
  // spell, the spell is idle time.
  const double dt = lastTurnDrew_ ? sinceLast : std::min(sinceLast, RESUME_FRAME);
  lastFrame_ = now_();
  started_ = true;
  app_.RunFrame(static_cast<float>(dt), static_cast<float>(sinceLast - dt));
  int w = 0, h = 0;
  frontEnd_.DrawableSize(w, h);
  if (w > 0 && h > 0) {
    app_.GetEngine().GetCanvas().SetScreenSize(w, h);
    app_.Render(w, h);
    frontEnd_.Present();
  }
  lastTurnDrew_ = true;
  ++framesDrawn_;
}

}  // namespace app
