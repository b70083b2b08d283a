// The Main scene as the program builds it, over the test services, drawn into an offscreen GL
// context: what the native figures measure.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "main_screen/scene_main_manager.h"
#include "platform/headless/offscreen_gl.h"
#include "platform/test/test_services.h"

namespace bench {

class Stage {
 public:
  explicit Stage(const std::string& assets);
  ~Stage();
  static constexpr int WIDTH = 720, HEIGHT = 1280;

  // One frame stepped and drawn, as a window shows it.
  void Frame(float dt = 1.f / 60);
  void Step(float dt = 1.f / 60);
  // The current frame drawn into the offscreen framebuffer.
  void Render();
  // What the program does between two presses when the user waits: frames while the engine
  // asks for them (at most `maxFrames`), then idle slices until none is left, as a frame loop
  // runs them.
  void Settle(int maxFrames = 60);
  // Only the frames of that: the idle slices are left to come.
  void SettleFrames(int maxFrames = 60);
  // Steps until nothing waits for a frame or for the next moment (the scene's fade-in has run
  // out), so the next frame is a still one; timers further off (a banner's turn) may still wait.
  void SettleStill();
  void ShowPage(int page);
  // The viewer's rotate button held down as a player holds it, so a frame also runs the
  // button's pressed look and the event system's choice of looks; false when it is not there.
  bool HoldRotateRight();
  // The screen point of the named widget's centre, if it is there: found before a figure's
  // clock starts, as a player's finger needs no search of the scene.
  std::optional<engine::Vec2> Where(const char* name);
  // A tap as a player taps: pointer down and up at `point`, handled in the next frame.
  void TapAt(engine::Vec2 point);

  std::unique_ptr<headless::OffscreenGl> gl;  // first: the app's renderer needs it at its end
  testing_services::TestEngine te;
  main_screen::SceneMainManager* main = nullptr;
};

}  // namespace bench
