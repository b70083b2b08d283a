// A scene: the object tree that one named builder made, and the routines of its components.
#pragma once

#include <cstdint>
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

// A number that no tree state of any scene had before: a cache that compares it with the one
// its contents came from never takes one scene's state for another's.
uint64_t FreshTreeRevision();

// What a name or a path of names leads to (Scene::Resolve): one object, or why none.
struct Lookup {
  Object* object = nullptr;
  // When there is no object: the step of the path that failed (0 for the first name), the object
  // whose descendants that step searched (null for the first name), and the objects that tied
  // for it (empty when nothing bore the name).
  size_t failedStep = 0;
  const Object* searchedBelow = nullptr;
  std::vector<Object*> tied;
};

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
  // Moves a root object after every other, so it is drawn over them and hit first.
  void BringToFront(Object& root);

  // Depth first, in tree (draw) order.
  void ForEachObject(const std::function<void(Object&)>& fn) const;
  // A name leads to the one object that bears it, or to the one visible (active in hierarchy)
  // object when several bear it. In a path ("panelAlert/line1") each later step leads to the
  // nearest descendant of that name of the object before it: a direct child first, else the one
  // at the smallest depth, so a card may sit between a panel and its lines. A tie or no match
  // stops the lookup and says which objects matched.
  Lookup Resolve(std::string_view nameOrPath) const;
  // The object Resolve leads to, or null.
  Object* Find(std::string_view nameOrPath) const { return Resolve(nameOrPath).object; }
  Camera* MainCamera() const;

  // Where an ad banner goes in the tree: under this object where the scene names one, so what
  // the scene builds after it (its panels, its fader) lies in front of the banner and dims it;
  // else a root after everything.
  void SetBannerPlace(Object& place) { bannerPlace_ = &place; }
  Object* BannerPlace() const { return bannerPlace_; }

  // Every component of the objects active in the hierarchy, in tree (draw) order, enabled or not.
  // Made again only after the tree changed, so a frame that changes nothing walks no tree.
  const std::vector<Component*>& LiveComponents() const;
  // Moves on whenever an object or component is added or an activation changes.
  uint64_t TreeRevision() const { return treeRevision_; }
  void NoteTreeChange() { treeRevision_ = FreshTreeRevision(); }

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
  uint64_t treeRevision_ = FreshTreeRevision();
  mutable uint64_t liveRevision_ = 0;
  mutable std::vector<Component*> liveComponents_;
  mutable uint64_t cameraRevision_ = 0;
  mutable Camera* camera_ = nullptr;
  Object* bannerPlace_ = nullptr;
};

// The live components of one type (LiveComponents), kept until the tree changes: a pass that
// runs every frame finds its components without a walk or a cast per frame.
template <class T>
class LiveList {
 public:
  const std::vector<T*>& Of(const Scene& scene) {
    if (scene.TreeRevision() == revision_) return list_;
    revision_ = scene.TreeRevision();
    list_.clear();
    for (Component* c : scene.LiveComponents())
      if (auto* t = dynamic_cast<T*>(c)) list_.push_back(t);
    return list_;
  }

 private:
  uint64_t revision_ = 0;
  std::vector<T*> list_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
