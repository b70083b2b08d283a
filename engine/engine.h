// The engine: the current scene, the clock, input and UI events, resources, the log and the
// platform's services. Every front end drives it with RunFrame(); nothing in it uses threads.
//
// RunFrame(dt) takes the time the previous frame took. One frame, in order: clock advance; Start of
// components that have not started; queued input (UI handlers and figure presses); routines and
// repeat timers; Update; OnGui; then a pending scene load replaces the scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/event_system.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {

class Engine {
 public:
  Engine(Services services, std::string assetRoot);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Replaces the current scene at the end of the current frame. False for an unknown name.
  bool LoadScene(const std::string& name);
  // Replaces the current scene now; for start-up and tests, outside a frame.
  bool LoadSceneNow(const std::string& name);
  Scene* CurrentScene() const { return scene_.get(); }

  void RunFrame(float dt);

  const Clock& Time() const { return clock_; }
  Services& GetServices() { return services_; }
  Log& GetLog() { return log_; }
  Input& GetInput() { return input_; }
  EventSystem& Events() { return events_; }
  Canvas& GetCanvas() { return canvas_; }
  ResourceStore& Resources() { return resources_; }

 private:
  void StartPending();
  void ForEachLiveComponent(void (Component::*call)());

  Services services_;
  ResourceStore resources_;
  Log log_;
  Input input_;
  Canvas canvas_;
  EventSystem events_{*this};
  Clock clock_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
};

}  // namespace engine
