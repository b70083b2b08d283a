/*
 * Owns a scene's root objects and answers questions about the tree: walks in draw order, lookup by
 * name path, live components, main camera. A tree change takes a fresh revision number, and the
 * two caches refill on the next query that finds their own number outdated. Roots made while
 * building are awoken by GoLive, later ones on creation.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/camera.h"

namespace engine {

Scene::~Scene() {
  // Destroying suspended routines runs the destructors of their locals, so it comes while the
  // objects those may refer to still exist.
  scheduler_.Clear();
  roots_.clear();
}

uint64_t FreshTreeRevision() {
  static uint64_t last = 0;
  // The first number is 1, so a cache whose revision is still 0 counts as outdated.
  return ++last;
}

Object& Scene::CreateObject(std::string name) {
  NoteTreeChange();
  roots_.push_back(std::make_unique<Object>(*this, std::move(name), nullptr));
  if (live_) roots_.back()->AwakeTree();
  return *roots_.back();
}

void Scene::BringToFront(Object& root) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end() || it + 1 == roots_.end()) return;
  // With roots A B C D, bringing B forward gives A C D B.
  std::rotate(it, it + 1, roots_.end());
  NoteTreeChange();
}

static void Visit(Object& o, const std::function<void(Object&)>& fn) {
  fn(o);
  // The index and the size read afresh stay valid when fn adds children, and those are visited
  // too.
  for (size_t i = 0; i < o.Children().size(); ++i) Visit(*o.Children()[i], fn);
}

void Scene::ForEachObject(const std::function<void(Object&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], fn);
}

namespace {

// The objects of one name in the scene: the one visible object wins over hidden namesakes.
std::vector<Object*> FirstStep(const Scene& scene, std::string_view name) {
  std::vector<Object*> all, visible;
  scene.ForEachObject([&](Object& o) {
    if (o.Name() != name) return;
    all.push_back(&o);
    if (o.ActiveInHierarchy()) visible.push_back(&o);
  });
  // A single hidden object is still found; of three namesakes with two visible, those two tie.
  if (all.size() > 1 && !visible.empty()) return visible;
  return all;
}

// The descendants of `from` of one name at the smallest depth that has any, level by level.
std::vector<Object*> NearestDescendants(const Object& from, std::string_view name) {
  std::vector<const Object*> level{&from};
  while (!level.empty()) {
    std::vector<Object*> found;
    std::vector<const Object*> next;
    for (const Object* o : level)
      for (const auto& child : o->Children()) {
        if (child->Name() == name) found.push_back(child.get());
        next.push_back(child.get());
      }
    // Tested after the whole level is scanned, so that equals at one depth are reported as a tie.
    if (!found.empty()) return found;
    level = std::move(next);
  }
  return {};
}

}  // namespace

Lookup Scene::Resolve(std::string_view path) const {
  Lookup result;
  const Object* below = nullptr;
  for (size_t step = 0;; ++step) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Object*> matches =
        below ? NearestDescendants(*below, name) : FirstStep(*this, name);
    if (matches.size() != 1) {
      result.failedStep = step;
      result.searchedBelow = below;
      result.tied = std::move(matches);  // empty when nothing bore the name
      return result;
    }
    if (slash == std::string_view::npos) {
      result.object = matches.front();
      return result;
    }
    below = matches.front();
    // In "panelAlert/line1" the slash is at 10, so 11 characters go and step 1 searches for
    // "line1".
    path.remove_prefix(slash + 1);
  }
}

static void CollectLive(const Object& o, std::vector<Component*>& out) {
  // An inactive object cuts off its whole subtree, so an object reached here has active ancestors
  // only.
  if (!o.ActiveSelf()) return;
  for (const auto& c : o.Components()) out.push_back(c.get());
  for (const auto& child : o.Children()) CollectLive(*child, out);
}

const std::vector<Component*>& Scene::LiveComponents() const {
  if (liveRevision_ != treeRevision_) {
    liveRevision_ = treeRevision_;
    liveComponents_.clear();
    for (const auto& root : roots_) CollectLive(*root, liveComponents_);
  }
  return liveComponents_;
}

Camera* Scene::MainCamera() const {
  if (cameraRevision_ != treeRevision_) {
    cameraRevision_ = treeRevision_;
    // A null result is cached too: a scene without a camera is not searched again until the tree
    // changes.
    camera_ = nullptr;
    for (Component* c : LiveComponents()) {
      // The first camera in tree order on an object active in the hierarchy, enabled or not.
      if (auto* camera = dynamic_cast<Camera*>(c)) {
        camera_ = camera;
        break;
      }
    }
  }
  return camera_;
}

void Scene::GoLive() {
  live_ = true;
  // Awakening may add roots and move the vector's storage, hence the index instead of iterators.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->AwakeTree();
}

}  // namespace engine
