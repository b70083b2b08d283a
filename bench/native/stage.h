// The Main scene as the program builds it, over the test services, drawn into an offscreen GL
// context: what the native figures measure.
#pragma once

#include <memory>
#include <string>

#include "main_screen/scene_main_manager.h"
#include "platform/headless/offscreen_gl.h"
#include "platform/test/test_services.h"

namespace bench {

class Stage {
 public:
  explicit Stage(const std::string& assets);
  ~Stage();
  // One frame stepped and drawn, as a window shows it.
  void Frame(float dt = 1.f / 60);
  // What the program does between two presses when the user waits: frames while the engine
  // asks for them (at most `maxFrames`), then idle slices until none is left, as a frame loop
  // runs them.
  void Settle(int maxFrames = 60);
  void ShowPage(int page);

  std::unique_ptr<headless::OffscreenGl> gl;  // first: the app's renderer needs it at its end
  testing_services::TestEngine te;
  SceneMainManager* main = nullptr;
};

}  // namespace bench
