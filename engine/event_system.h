// Turns pointer and keyboard events into UI handler calls and figure presses, and answers the
// questions components ask about the UI under the pointer. What a pointer pressed, and the hold
// it began, are kept per pointer id: only that pointer's release ends them. A key reaches the
// keyboard's focus first (engine/focus.h), before a modal screen and the text input that has the
// typing; a press moves that focus to what it pressed. It also gives every button the look the
// pointers (and a key holding a hold button) give it (engine/widgets.h, PressLook), once a frame.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/modal_screen.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace engine {

class BoxCollider;
class Engine;
class Widget;
class Object;
class HoldButton;
class Pressable;
class TextInput;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // Whether the pointer was over a raycast target at its last event.
  bool IsPointerOverUi() const { return overUi_; }
  // Raycast targets under a screen point, front to back, ending at the first blocking one.
  std::vector<Widget*> RaycastAll(Vec2 screenPx) const;
  // The front one of those, or none: what a press lands on, found without a list.
  Widget* FrontHit(Vec2 screenPx) const;
  // Whether a raycast target lies under a screen point. While a press is handed to the figures,
  // its own point is answered from the hit test the press made instead of a second one.
  bool IsUiAt(Vec2 screenPx) const;
  // The nearest enabled pick volume under a screen point, or none.
  Object* PickObject(Vec2 screenPx) const;
  // The pointer whose hold on `button` has not been released yet, if any (the lowest id when
  // several hold it).
  std::optional<PointerId> PointerHolding(const HoldButton& button) const;

  // The text input a press at a screen point focuses: the one its front target lies in; none
  // under a modal screen, whose presses move no focus.
  TextInput* TextInputAt(Vec2 screenPx) const;
  // Where typed text goes, if anywhere.
  TextInput* FocusedInput() const { return focused_; }
  // Moves the focus to `input` (null: nowhere), as a press on it does.
  void Focus(TextInput* input);

  // The modal screen in front of all others, if one shows (engine/modal_screen.h).
  ModalScreen* FrontModal() const;
  // Whether a modal screen takes this event from everything under it.
  bool Withholds(const InputEvent& e) const;

  void Dispatch(const InputEvent& e);
  // At the end of a frame, with what it changed in place: every button shows the look the
  // pointers give it now.
  void RefreshLooks();
  // Whether these events, not yet dispatched, can change anything: false only for the moves of a
  // hovering mouse that leave the hover where it is, which then need no frame of their own.
  bool Matters(const std::vector<InputEvent>& queued) const;
  // The scene is about to go: forget everything that points into it.
  void Reset();

 private:
  // Whether `w` takes a pointer at `canvasPoint` while `modal` (if any) is in front.
  bool Targets(const Widget& w, Vec2 canvasPoint, const ModalScreen* modal) const;
  void PointerDown(Vec2 px, PointerId id);
  void PointerUp(Vec2 px, PointerId id);
  void EndHold(PointerId id);
  void PasteAt(Vec2 px, const std::string& text);
  // The enabled button whose raycast target is in front at a screen point, if any.
  Pressable* ButtonAt(Vec2 screenPx) const;
  // Buttons with a look other than rest. A flat list, kept between frames with its room, so a
  // frame that chooses the looks (while a button is held, say) allocates nothing.
  using Looks = std::vector<std::pair<Pressable*, PressLook>>;
  void WantedLooks(Looks& looks) const;
  Pressable* Hovered() const;

  Engine& engine_;
  bool overUi_ = false;
  std::optional<Vec2> pressAt_;  // the point of the press the figures are hearing
  std::map<PointerId, Object*> pressed_;
  std::map<PointerId, HoldButton*> held_;
  std::map<PointerId, Vec2> at_;  // where each pointer is: the mouse always, others while down
  bool mouseHovers_ = false;      // the mouse moved over the screen without a button down
  Looks looks_;                   // every button not at rest
  Looks wanted_;                  // the looks the next RefreshLooks gives
  mutable LiveList<Widget> widgets_;
  mutable LiveList<BoxCollider> colliders_;
  mutable LiveList<ModalScreen> modals_;
  TextInput* focused_ = nullptr;
};

}  // namespace engine
