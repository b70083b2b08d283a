// Turns pointer and keyboard events into UI handler calls and figure presses, and answers the
// questions components ask about the UI under the pointer. What a pointer pressed, and the hold
// it began, are kept per pointer id: only that pointer's release ends them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Widget;
class Object;
class HoldButton;
class TextInput;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // Whether the pointer was over a raycast target at its last event.
  bool IsPointerOverUi() const { return overUi_; }
  // Raycast targets under a screen point, front to back, ending at the first blocking one.
  std::vector<Widget*> RaycastAll(Vec2 screenPx) const;
  // The nearest enabled pick volume under a screen point, or none.
  Object* PickObject(Vec2 screenPx) const;
  // The pointer whose hold on `button` has not been released yet, if any (the lowest id when
  // several hold it).
  std::optional<PointerId> PointerHolding(const HoldButton& button) const;

  void Dispatch(const InputEvent& e);
  // The scene is about to go: forget everything that points into it.
  void Reset();

 private:
  void PointerDown(Vec2 px, PointerId id);
  void PointerUp(Vec2 px, PointerId id);
  void EndHold(PointerId id);

  Engine& engine_;
  bool overUi_ = false;
  std::map<PointerId, Object*> pressed_;
  std::map<PointerId, HoldButton*> held_;
  TextInput* focused_ = nullptr;
};

}  // namespace engine
