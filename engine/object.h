// Scene objects: a name, an active flag, a transform, children and components. Objects belong to
// their scene, children to their parent, components to their object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name, Object* parent);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return name_; }
  // Names from the root down, joined by '/'.
  std::string Path() const;
  Object* Parent() const { return parent_; }
  Scene& GetScene() const { return scene_; }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  Object& AddChild(std::string name);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object* FindChild(std::string_view name) const;

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // Becoming active in a live scene runs the first set-up of components that have not had it.
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object first, then its descendants depth first, active or not.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Runs the first set-up of every component in this subtree that is active and has not had it.
  void AwakeTree();

 private:
  void Attach(std::unique_ptr<Component> component);

  Scene& scene_;
  std::string name_;
  Object* parent_;
  bool active_ = true;
  Transform transform_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
