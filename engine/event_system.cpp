#include "engine/event_system.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace engine {

std::vector<Widget*> EventSystem::RaycastAll(Vec2 screenPx) const {
  std::vector<Widget*> hits;
  Scene* scene = engine_.CurrentScene();
  if (!scene) return hits;
  Vec2 p = engine_.GetCanvas().ScreenToCanvas(screenPx);
  scene->ForEachObject([&](Object& o) {
    if (!o.ActiveInHierarchy()) return;
    for (auto& c : o.Components()) {
      auto* w = dynamic_cast<Widget*>(c.get());
      if (w && w->enabled && w->raycastTarget && w->CanvasRect().Contains(p)) hits.push_back(w);
    }
  });
  std::vector<Widget*> frontToBack(hits.rbegin(), hits.rend());
  for (size_t i = 0; i < frontToBack.size(); ++i)
    if (frontToBack[i]->blocksRaycasts) {
      frontToBack.resize(i + 1);
      break;
    }
  return frontToBack;
}

Object* EventSystem::PickObject(Vec2 screenPx) const {
  Scene* scene = engine_.CurrentScene();
  Camera* camera = scene ? scene->MainCamera() : nullptr;
  if (!camera) return nullptr;
  Ray ray = camera->CanvasRay(engine_.GetCanvas().ScreenToCanvas(screenPx));
  Object* nearest = nullptr;
  float best = 1e30f;
  scene->ForEachObject([&](Object& o) {
    if (!o.ActiveInHierarchy()) return;
    auto* box = o.GetComponent<BoxCollider>();
    if (!box || !box->enabled) return;
    float t = box->Intersect(ray);
    if (t >= 0 && t < best) {
      best = t;
      nearest = &o;
    }
  });
  return nearest;
}

template <class T>
static T* InAncestors(Object* o) {
  for (; o; o = o->Parent())
    if (auto* t = o->GetComponent<T>(); t && t->enabled) return t;
  return nullptr;
}

std::optional<PointerId> EventSystem::PointerHolding(const HoldButton& button) const {
  for (auto [id, hold] : held_)
    if (hold == &button) return id;
  return std::nullopt;
}

void EventSystem::EndHold(PointerId id) {
  auto released = held_.extract(id);
  if (released && released.mapped()->onUp) released.mapped()->onUp();
}

void EventSystem::PointerDown(Vec2 px, PointerId id) {
  std::vector<Widget*> hits = RaycastAll(px);
  overUi_ = !hits.empty();
  Object* target = hits.empty() ? nullptr : &hits.front()->GetObject();
  // A pointer that goes down again without an up in between has lost its release: end its hold
  // first, so every down a hold button hears is paired with an up.
  EndHold(id);
  pressed_[id] = target;
  TextInput* input = InAncestors<TextInput>(target);
  if (focused_ && focused_ != input) focused_->SetFocused(false);
  focused_ = input;
  if (input) input->SetFocused(true);
  if (HoldButton* hold = InAncestors<HoldButton>(target)) {
    held_[id] = hold;
    if (hold->onDown) hold->onDown();
  }
  // A figure hears every press on its pick volume; it decides itself whether UI was in front.
  if (Object* picked = PickObject(px))
    for (auto& c : picked->Components())
      if (c->enabled) c->OnPointerDown();
}

void EventSystem::PointerUp(Vec2 px, PointerId id) {
  std::vector<Widget*> hits = RaycastAll(px);
  overUi_ = !hits.empty();
  EndHold(id);
  Object* target = hits.empty() ? nullptr : &hits.front()->GetObject();
  auto pressed = pressed_.extract(id);
  if (!target || !pressed || target != pressed.mapped()) return;
  if (Button* button = InAncestors<Button>(target); button && button->onClick) button->onClick();
}

void EventSystem::Dispatch(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerMove:
      overUi_ = !RaycastAll(e.screen).empty();
      break;
    case InputEvent::Type::PointerDown:
      PointerDown(e.screen, e.pointer);
      break;
    case InputEvent::Type::PointerUp:
      PointerUp(e.screen, e.pointer);
      break;
    case InputEvent::Type::Key:
      if (focused_) focused_->Edit(e.key);
      if (focused_ && !focused_->Focused()) focused_ = nullptr;
      break;
    case InputEvent::Type::Text:
      if (focused_) focused_->Insert(e.text);
      break;
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::Wheel:
      break;
  }
}

void EventSystem::Reset() {
  overUi_ = false;
  pressed_.clear();
  held_.clear();
  focused_ = nullptr;
}

}  // namespace engine
