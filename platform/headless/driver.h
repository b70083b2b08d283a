// The drive protocol: one command a line in, one JSON line out.
//  - the command table (Driver::Commands, driver.cpp) names every command, its arguments and
//    its member function; usage and error texts are made from it
//  - time runs only in frames on the virtual clock, through App::RunFrame
//  - pointer and keyboard commands are in driver_input.cpp; answers of reading commands are
//    built with the JSON library (drive_state.h), so any text travels safely in one line
// A mistake is answered {"ok":false,"error":…} and the session goes on.
#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/math.h"
#include "platform/headless/drive_command.h"
#include "platform/headless/recordings.h"

namespace headless {

struct DriverHooks {
  Recordings recordings;  // for `sounds` and `opened`; an absent one: the command says so
  // Writes the current frame to a PNG at the path; returns "" or what went wrong.
  std::function<std::string(const std::string& path)> screenshot;
  // Runs one frame of `dt` seconds in place of the app's own frame (App::RunFrame): the drive
  // fuzz target tries the commands apart from the frames they run.
  std::function<void(float dt)> runFrame = nullptr;
};

class Driver {
 public:
  static constexpr float FRAME = 1.f / 60;

  Driver(app::App& app, DriverHooks hooks);

  nlohmann::json Handle(std::string_view line);
  // After `quit`, or when the app itself quit.
  bool QuitRequested() const {
    return quit_ || (hooks_.recordings.links && hooks_.recordings.links->quitRequested);
  }
  // Answers every line of `in` until `quit` or the end of input.
  void Run(std::istream& in, std::ostream& out);

 private:
  struct CommandDef;
  static const std::vector<CommandDef>& Commands();
  static const CommandDef* Find(std::string_view word);
  nlohmann::json Dispatch(const CommandLine& cmd);

  nlohmann::json Frames(const CommandLine& cmd);
  nlohmann::json Wait(const CommandLine& cmd);
  nlohmann::json Idle(const CommandLine& cmd);  // driver_idle.cpp
  nlohmann::json Load(const CommandLine& cmd);
  nlohmann::json Tap(const CommandLine& cmd);
  nlohmann::json Press(const CommandLine& cmd);
  nlohmann::json Open(const CommandLine& cmd);  // driver_open.cpp
  nlohmann::json Down(const CommandLine& cmd);
  nlohmann::json Up(const CommandLine& cmd);
  nlohmann::json Key(const CommandLine& cmd);
  nlohmann::json Keys(const CommandLine& cmd);
  nlohmann::json Focused(const CommandLine& cmd);
  nlohmann::json Wheel(const CommandLine& cmd);
  nlohmann::json Drag(const CommandLine& cmd);
  nlohmann::json Hover(const CommandLine& cmd);
  nlohmann::json Type(const CommandLine& cmd);
  nlohmann::json State(const CommandLine& cmd);
  nlohmann::json Tree(const CommandLine& cmd);
  nlohmann::json SceneName(const CommandLine& cmd);
  nlohmann::json Prefs(const CommandLine& cmd);
  nlohmann::json Log(const CommandLine& cmd);
  nlohmann::json Sounds(const CommandLine& cmd);
  nlohmann::json Opened(const CommandLine& cmd);
  nlohmann::json AnalyticsEvents(const CommandLine& cmd);
  nlohmann::json Ad(const CommandLine& cmd);
  nlohmann::json Stats(const CommandLine& cmd);
  nlohmann::json Screenshot(const CommandLine& cmd);
  nlohmann::json Quit(const CommandLine& cmd);

  engine::Engine& GetEngine() { return app_.GetEngine(); }
  // Every frame a command runs goes through here.
  void Step(float dt) { hooks_.runFrame ? hooks_.runFrame(dt) : app_.RunFrame(dt); }
  engine::Object& Named(const std::string& name);
  nlohmann::json Clock();
  // Taps a canvas point in the next frame; answers what the press reached.
  nlohmann::json TapAt(engine::Vec2 canvasPoint);
  nlohmann::json HitAt(engine::Vec2 screenPx);
  engine::Vec2 PressPoint(engine::Object& object, const std::string& name);
  engine::HoldButton& HoldButtonNamed(const std::string& name);

  app::App& app_;
  DriverHooks hooks_;
  bool quit_ = false;
  // Pointer ids of `down`: taps and presses are the mouse, each hold a finger of its own.
  engine::PointerId nextFinger_ = engine::MOUSE_POINTER + 1;
};

}  // namespace headless
