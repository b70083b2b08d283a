// The front-end contract: what a front end provides, and in what order it is called.
//
// A front end (desktop window, browser page, headless driver) is a platform backend around one
// app::App. To add one:
//   1. make the app: an App over the asset folder with this front end's ServiceSet (start from
//      ServiceSet::Unavailable(), put in the services the platform really has), then App::Start();
//   2. poll input: hand pointer (with its id), key and text events to the engine's Input;
//   3. one frame: App::RunFrame, only when App::NeedsFrame says the frame can differ;
//   4. present: App::Render into the drawable, then show it (swap buffers);
//   5. shut down: App::ShutDown() (the preferences flushed, then the scene taken down), which the
//      App's destructor runs for a front end that does not; destroy the App while its GL
//      context is still current.
// A real-time front end implements FrontEnd and calls FrameLoop::Turn(): the desktop from its
// own loop, the browser from its animation frame. The headless driver runs frames on a virtual
// clock instead and calls the App directly.
#pragma once

#include <functional>

#include "app/app.h"

namespace app {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Step 2: every event that arrived since the last call goes to `input`. True when the
  // drawable must be drawn again although nothing changed (resized, uncovered).
  virtual bool PollInput(engine::Input& input) = 0;
  // The drawable's size in pixels; 0 × 0 while there is nothing to draw into (minimised).
  virtual void DrawableSize(int& widthPx, int& heightPx) = 0;
  // Step 4: shows what App::Render drew.
  virtual void Present() = 0;
};

// One turn of a real-time loop: input, then a frame and its presentation when the engine needs
// one. Real time, measured here: a frame after a still spell gets a short frame time, and the
// still spell moves the clock on as idle time, so nothing jumps when motion starts again.
class FrameLoop {
 public:
  // Seconds on a clock that never goes back; the loop measures frame times with it.
  using Clock = std::function<double()>;
  static double SteadySeconds();

  // `minInterval`: the shortest time between two frames (a cap for displays without vsync).
  // `now`: the real clock but where a test holds time still.
  FrameLoop(App& app, FrontEnd& frontEnd, double minInterval, Clock now = SteadySeconds);

  // Returns how long the caller may sleep (waiting for input) before the next turn: 0 when a
  // frame is due at once or a still turn ran a slice of idle work and more is left, +infinity
  // when nothing waits on time.
  double Turn();
  long FramesDrawn() const { return framesDrawn_; }

 private:
  void Frame(double sinceLast);

  App& app_;
  FrontEnd& frontEnd_;
  double minInterval_;
  Clock now_;
  double lastFrame_ = 0;
  bool started_ = false;
  bool lastTurnDrew_ = false;
  long framesDrawn_ = 0;
};

}  // namespace app
