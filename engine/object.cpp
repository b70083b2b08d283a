/*
 * Keeps the object tree and gives each component its Awake once, when its scene is live and its
 * object and all ancestors are active. Attach does so at once if that already holds; otherwise the
 * component waits for AwakeTree, which SetActive runs on activation. Changes to the tree are
 * reported to the scene first.
 */
#include "engine/object.h"

#include "engine/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name, Object* parent)
    : scene_(scene), name_(std::move(name)), parent_(parent), transform_(*this) {}

Object::~Object() = default;

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Object& Object::AddChild(std::string name) {
  scene_.NoteTreeChange();
  children_.push_back(std::make_unique<Object>(scene_, std::move(name), this));
  return *children_.back();
}

// Looks at direct children only; of several with one name the earliest added wins.
Object* Object::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active == active_) return;  // the live lists stay as they are
  scene_.NoteTreeChange();
  const bool activated = active;
  active_ = active;
  if (!activated || !scene_.Live() || !ActiveInHierarchy()) return;
  scene_.NoteUnstarted();  // components awoken earlier may not have started yet
  AwakeTree();
}

void Object::AwakeTree() {
  if (!active_) return;
  // By index, since an Awake may add components or children and so reallocate these vectors.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.awoken_) continue;
    // Set before the call, so an Awake that leads back here does not run twice.
    c.awoken_ = true;
    scene_.NoteUnstarted();
    c.Awake();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeTree();
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  scene_.NoteTreeChange();
  components_.push_back(std::move(component));
  if (scene_.Live() && ActiveInHierarchy()) {
    Component& c = *components_.back();
    c.awoken_ = true;
    scene_.NoteUnstarted();
    c.Awake();
  }
}

}  // namespace engine
