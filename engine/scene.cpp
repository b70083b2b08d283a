#include "engine/scene.h"

#include "engine/camera.h"

namespace engine {

Scene::~Scene() {
  scheduler_.Clear();
  roots_.clear();
}

Object& Scene::CreateObject(std::string name) {
  roots_.push_back(std::make_unique<Object>(*this, std::move(name), nullptr));
  if (live_) roots_.back()->AwakeTree();
  return *roots_.back();
}

static void Visit(Object& o, const std::function<void(Object&)>& fn) {
  fn(o);
  for (size_t i = 0; i < o.Children().size(); ++i) Visit(*o.Children()[i], fn);
}

void Scene::ForEachObject(const std::function<void(Object&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], fn);
}

Object* Scene::Find(std::string_view path) const {
  std::string_view first = path.substr(0, path.find('/'));
  Object* found = nullptr;
  int matches = 0;
  ForEachObject([&](Object& o) {
    if (o.Name() == first) {
      found = &o;
      ++matches;
    }
  });
  if (matches != 1) return nullptr;
  while (found && first.size() < path.size()) {
    path.remove_prefix(first.size() + 1);
    first = path.substr(0, path.find('/'));
    found = found->FindChild(first);
  }
  return found;
}

Camera* Scene::MainCamera() const {
  Camera* camera = nullptr;
  ForEachObject([&](Object& o) {
    if (!camera && o.ActiveInHierarchy()) camera = o.GetComponent<Camera>();
  });
  return camera;
}

void Scene::GoLive() {
  live_ = true;
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->AwakeTree();
}

}  // namespace engine
