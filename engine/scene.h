// A scene: the object tree that one named builder made, and the routines of its components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/scheduler.h"

namespace engine {

class Engine;
class Camera;

class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }
  Scheduler& Routines() { return scheduler_; }

  Object& CreateObject(std::string name);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

  // Depth first, in tree (draw) order.
  void ForEachObject(const std::function<void(Object&)>& fn) const;
  // An object whose name is unique in the scene, or a path of names from such an object down to
  // a child ("panelAlert/line1"). Null when nothing or more than one object matches.
  Object* Find(std::string_view nameOrPath) const;
  Camera* MainCamera() const;

  // Set once the builder is done: from then on activation runs first set-ups at once.
  bool Live() const { return live_; }
  // A component awoke and has not started yet: the next frame starts it.
  void NoteUnstarted() { unstarted_ = true; }
  bool HasUnstarted() const { return unstarted_; }
  void TakeUnstarted() { unstarted_ = false; }
  void GoLive();

 private:
  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  Scheduler scheduler_;
  bool live_ = false;
  bool unstarted_ = true;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
