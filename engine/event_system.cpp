/*
 * Routes each input event to the widgets, text fields and figures of the current scene, and keeps
 * button looks in step with the pointers. Dispatch takes one event at a time; a front hit test
 * finds the target, and pressed_, held_ and at_, keyed by pointer, link a down to its later moves
 * and up. An enabled modal screen confines presses to its own subtree. RefreshLooks then derives
 * the looks from that state once a frame. The widgets and objects remembered here belong to the
 * current scene, so Reset must run before it is destroyed.
 */
#include "engine/event_system.h"

#include <algorithm>
#include <optional>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// The root counts as within itself, so a widget on the modal's own object stays reachable.
bool Within(const Object& o, const Object& root) {
  for (const Object* at = &o; at; at = at->Parent())
    if (at == &root) return true;
  return false;
}

}  // namespace

// Searches from the end of the list, so the last enabled modal wins and disabled ones are passed
// over.
ModalScreen* EventSystem::FrontModal() const {
  Scene* scene = engine_.CurrentScene();
  if (!scene) return nullptr;
  const std::vector<ModalScreen*>& modals = modals_.Of(*scene);
  for (auto it = modals.rbegin(); it != modals.rend(); ++it)
    if ((*it)->enabled) return *it;
  return nullptr;
}

// Quit gets through even under a modal; any other event is withheld while one is enabled.
bool EventSystem::Withholds(const InputEvent& e) const {
  if (e.type == InputEvent::Type::Key && e.key == Key::Quit) return false;
  return FrontModal() != nullptr;
}

bool EventSystem::Targets(const Widget& w, Vec2 canvasPoint, const ModalScreen* modal) const {
  return w.enabled && w.raycastTarget && w.HitRect().Contains(canvasPoint) &&
         (!modal || Within(w.GetObject(), modal->GetObject()));
}

// Collects hits in tree order, reverses them and cuts the list just after the first blocker. With
// A, B and C hit in tree order and B blocking, the result is C, B.
std::vector<Widget*> EventSystem::RaycastAll(Vec2 screenPx) const {
  std::vector<Widget*> hits;
  Scene* scene = engine_.CurrentScene();
  if (!scene) return hits;
  Vec2 p = engine_.GetCanvas().ScreenToCanvas(screenPx);
  const ModalScreen* modal = FrontModal();
  for (Widget* w : widgets_.Of(*scene))
    if (Targets(*w, p, modal)) hits.push_back(w);
  std::vector<Widget*> frontToBack(hits.rbegin(), hits.rend());
  for (size_t i = 0; i < frontToBack.size(); ++i)
    if (frontToBack[i]->blocksRaycasts) {
      frontToBack.resize(i + 1);
      break;
    }
  return frontToBack;
}

Widget* EventSystem::FrontHit(Vec2 screenPx) const {
  Scene* scene = engine_.CurrentScene();
  if (!scene) return nullptr;
  Vec2 p = engine_.GetCanvas().ScreenToCanvas(screenPx);
  const ModalScreen* modal = FrontModal();
  Widget* front = nullptr;  // the last in tree order is drawn last, in front
  for (Widget* w : widgets_.Of(*scene))
    if (Targets(*w, p, modal)) front = w;
  return front;
}

// Returns the object of the nearest enabled box; on equal distances the earlier box in the list
// stays, because the comparison is strict.
Object* EventSystem::PickObject(Vec2 screenPx) const {
  Scene* scene = engine_.CurrentScene();
  Camera* camera = scene ? scene->MainCamera() : nullptr;
  if (!camera) return nullptr;
  Ray ray = camera->CanvasRay(engine_.GetCanvas().ScreenToCanvas(screenPx));
  Object* nearest = nullptr;
  float best = 1e30f;
  for (BoxCollider* box : colliders_.Of(*scene)) {
    if (!box->enabled) continue;
    float t = box->Intersect(ray);
    if (t >= 0 && t < best) {
      best = t;
      nearest = &box->GetObject();
    }
  }
  return nearest;
}

// Starts at the object itself. A disabled T does not end the search; it goes on to the parents.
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

// Takes the entry out before calling onUp, so the handler already finds the hold gone. Without a
// hold for this pointer nothing happens.
void EventSystem::EndHold(PointerId id) {
  auto released = held_.extract(id);
  if (released && released.mapped()->onUp) released.mapped()->onUp();
}

void EventSystem::PointerDown(Vec2 px, PointerId id) {
  Widget* hit = FrontHit(px);
  overUi_ = hit != nullptr;
  Object* target = hit ? &hit->GetObject() : nullptr;
  // A pointer that goes down again without an up in between has lost its release: end its hold
  // first, so every down a hold button hears is paired with an up.
  EndHold(id);
  // Stored even when null: a mouse pressed on empty space still counts as down, which stops it
  // from hovering.
  pressed_[id] = target;
  if (HoldButton* hold = InAncestors<HoldButton>(target)) {
    // Recorded before onDown runs, so a handler that asks PointerHolding gets its pointer.
    held_[id] = hold;
    if (hold->onDown) hold->onDown();
  }
  // A modal screen's press reaches its own buttons alone: no typing moves, no figure hears it.
  if (FrontModal()) return engine_.GetFocus().PointerPressed(target);
  Focus(InAncestors<TextInput>(target));
  Object* picked = PickObject(px);
  engine_.GetFocus().PointerPressed(target ? target : picked);
  // A figure hears every press on its pick volume; it decides itself whether UI was in front.
  if (picked) {
    pressAt_ = px;
    for (auto& c : picked->Components())
      if (c->enabled) c->OnPointerDown();
    pressAt_.reset();
  }
}

bool EventSystem::IsUiAt(Vec2 screenPx) const {
  // While a figure handles a press, the answer for that exact point is the one taken when the
  // press began, even if a handler has since changed the widgets.
  if (pressAt_ && pressAt_->x == screenPx.x && pressAt_->y == screenPx.y) return overUi_;
  return FrontHit(screenPx) != nullptr;
}

TextInput* EventSystem::TextInputAt(Vec2 screenPx) const {
  if (FrontModal()) return nullptr;
  Widget* hit = FrontHit(screenPx);
  return hit ? InAncestors<TextInput>(&hit->GetObject()) : nullptr;
}

// The old field loses focus before the new one gains it; null just clears the focus, as a press
// outside any field does.
void EventSystem::Focus(TextInput* input) {
  if (focused_ && focused_ != input) focused_->SetFocused(false);
  focused_ = input;
  if (input) input->SetFocused(true);
}

// The hit is tested before EndHold, since onUp may change what lies under the pointer. A click
// needs the same front object at the up as at the down.
void EventSystem::PointerUp(Vec2 px, PointerId id) {
  Widget* hit = FrontHit(px);
  overUi_ = hit != nullptr;
  EndHold(id);
  Object* target = hit ? &hit->GetObject() : nullptr;
  auto pressed = pressed_.extract(id);
  if (!target || !pressed || target != pressed.mapped()) return;
  if (Button* button = InAncestors<Button>(target); button && button->onClick) button->onClick();
}

void EventSystem::Dispatch(const InputEvent& e) {
  const bool mouse = e.pointer == MOUSE_POINTER;
  switch (e.type) {
    case InputEvent::Type::PointerMove:
      overUi_ = FrontHit(e.screen) != nullptr;
      // Other pointers are tracked only between down and up, while the mouse keeps its position
      // throughout because it can hover.
      if (mouse || at_.contains(e.pointer)) at_[e.pointer] = e.screen;
      if (mouse && !pressed_.contains(MOUSE_POINTER)) mouseHovers_ = true;
      break;
    case InputEvent::Type::PointerDown:
      at_[e.pointer] = e.screen;
      PointerDown(e.screen, e.pointer);
      break;
    case InputEvent::Type::PointerUp:
      if (mouse)
        at_[e.pointer] = e.screen;
      else
        at_.erase(e.pointer);
      PointerUp(e.screen, e.pointer);
      break;
    case InputEvent::Type::PointerLeave:
      if (mouse) mouseHovers_ = false;
      break;
    case InputEvent::Type::Key:
      // A key goes to the first taker: keyboard focus, then the front modal, then the focused text
      // field.
      if (engine_.GetFocus().TakeKey(e.key)) {
        engine_.GetInput().ConsumeKey(e.key);
        break;
      }
      if (Withholds(e)) {
        if (ModalScreen* modal = FrontModal(); modal->onKey) modal->onKey(e.key);
        break;
      }
      if (focused_ && e.key == Key::Paste) focused_->Paste(engine_.GetInput().ClipboardText());
      if (focused_) focused_->Edit(e.key);
      // Editing can make the field give up its focus; forgetting it here keeps later text from
      // reaching it.
      if (focused_ && !focused_->Focused()) focused_ = nullptr;
      break;
    case InputEvent::Type::Text:
      if (focused_ && !FrontModal()) focused_->Insert(e.text);
      break;
    case InputEvent::Type::PasteAt:
      if (!FrontModal()) PasteAt(e.screen, e.text);
      break;
    case InputEvent::Type::KeyUp:
      engine_.GetFocus().KeyReleased(e.key);
      break;
    case InputEvent::Type::Wheel:
      break;
  }
}

void EventSystem::PasteAt(Vec2 px, const std::string& text) {
  std::vector<Widget*> hits = RaycastAll(px);
  TextInput* input = hits.empty() ? nullptr : InAncestors<TextInput>(&hits.front()->GetObject());
  if (!input) return;
  if (focused_ && focused_ != input) focused_->SetFocused(false);
  focused_ = input;
  input->SetFocused(true);
  input->Paste(text);
}

Pressable* EventSystem::ButtonAt(Vec2 screenPx) const {
  Scene* scene = engine_.CurrentScene();
  if (!scene) return nullptr;
  const Vec2 p = engine_.GetCanvas().ScreenToCanvas(screenPx);
  // RaycastAll's front one: the last target in tree order under the point.
  const std::vector<Widget*>& widgets = widgets_.Of(*scene);
  // The first widget hit from the front decides: if neither it nor an ancestor is a Pressable, the
  // result is null, so a plain widget covers a button behind it.
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    Widget* w = *it;
    if (w->enabled && w->raycastTarget && w->HitRect().Contains(p))
      return InAncestors<Pressable>(&w->GetObject());
  }
  return nullptr;
}

namespace {

bool Has(const std::vector<std::pair<Pressable*, PressLook>>& looks, const Pressable* button) {
  return std::any_of(looks.begin(), looks.end(), [&](const auto& l) { return l.first == button; });
}

// A later look of a button replaces its earlier one, unless `keep` says the earlier one stays.
void Want(std::vector<std::pair<Pressable*, PressLook>>& looks, Pressable* button, PressLook look,
          bool keep = false) {
  for (auto& [b, l] : looks)
    if (b == button) {
      if (!keep) l = look;
      return;
    }
  looks.push_back({button, look});
}

}  // namespace

// A press shows only while its pointer stays on the button it went down on, as only there does
// its release click; a hold shows for as long as it lasts. A mouse that is down hovers nothing.
void EventSystem::WantedLooks(Looks& looks) const {
  // The order sets the priority: holds and presses come first, and the hover is added with `keep`,
  // so it never replaces Pressed.
  looks.clear();
  for (auto [id, hold] : held_) Want(looks, hold, PressLook::Pressed);
  if (HoldButton* byKey = engine_.GetFocus().KeyHeld()) Want(looks, byKey, PressLook::Pressed);
  for (auto [id, target] : pressed_) {
    Button* button = InAncestors<Button>(target);
    auto at = at_.find(id);
    if (button && at != at_.end() && ButtonAt(at->second) == button)
      Want(looks, button, PressLook::Pressed);
  }
  // The lookup with at() cannot fail: mouseHovers_ is set only after the mouse's position is
  // stored, and Reset clears both.
  if (mouseHovers_ && !pressed_.contains(MOUSE_POINTER))
    if (Pressable* under = ButtonAt(at_.at(MOUSE_POINTER)))
      Want(looks, under, PressLook::Hovered, true);
  // A button hidden or switched off since shows nothing, and rests for when it comes back.
  std::erase_if(looks, [](const auto& look) {
    return !look.first->enabled || !look.first->GetObject().ActiveInHierarchy();
  });
}

void EventSystem::RefreshLooks() {
  // looks_ is part of this test so that a look shown last frame is still put back to Normal after
  // its press or hover has ended.
  if (looks_.empty() && pressed_.empty() && held_.empty() && !mouseHovers_ &&
      !engine_.GetFocus().KeyHeld())
    return;
  WantedLooks(wanted_);
  for (auto [button, look] : looks_)
    if (!Has(wanted_, button)) button->ShowLook(PressLook::Normal);
  for (auto [button, look] : wanted_) button->ShowLook(look);
  looks_.swap(wanted_);
}

// A button that is both pressed and hovered is listed as Pressed and so is not returned.
Pressable* EventSystem::Hovered() const {
  for (auto [button, look] : looks_)
    if (look == PressLook::Hovered) return button;
  return nullptr;
}

// Plays the queued mouse moves forward without applying them and compares the button under the
// final position with the one now shown as hovered. A move across a button and off again within
// one queue therefore needs no frame, while a press, a hold or any other kind of event does.
bool EventSystem::Matters(const std::vector<InputEvent>& queued) const {
  if (!pressed_.empty() || !held_.empty()) return true;
  bool hovers = mouseHovers_;
  auto mouse = at_.find(MOUSE_POINTER);
  std::optional<Vec2> at;
  if (mouse != at_.end()) at = mouse->second;
  for (const InputEvent& e : queued) {
    if (e.pointer != MOUSE_POINTER) return true;
    if (e.type == InputEvent::Type::PointerMove) {
      hovers = true;
      at = e.screen;
    } else if (e.type == InputEvent::Type::PointerLeave) {
      hovers = false;
    } else {
      return true;
    }
  }
  return (hovers && at ? ButtonAt(*at) : nullptr) != Hovered();
}

// Drops the state without calling onUp or SetFocused. The mouse's position goes too, so it hovers
// nothing in the next scene until it moves.
void EventSystem::Reset() {
  overUi_ = false;
  pressed_.clear();
  held_.clear();
  at_.clear();
  mouseHovers_ = false;
  looks_.clear();
  focused_ = nullptr;
}

}  // namespace engine
