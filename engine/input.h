// Pointer and keyboard input. The front end queues raw events at any time; the engine applies
// them between frames, so what a component reads stays the same for a whole frame.
// Every pointer has an id (the mouse is MOUSE_POINTER, each touch its own), so two fingers on two
// buttons are two presses, each ended by its own release.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Key {
  Escape,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Enter,
  Space,
  Tab,
  ShiftTab,  // Tab with Shift held: the focus moves back
  F1,
  PageUp,
  PageDown,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Paste,  // Ctrl+V or Shift+Insert: the clipboard's text into the focused field
  Quit,   // the desktop's Ctrl+Q: a request to end the program
};

// The digit a key stands for, or -1.
inline int DigitOf(Key k) {
  int d = static_cast<int>(k) - static_cast<int>(Key::Digit0);
  return d >= 0 && d <= 9 ? d : -1;
}

using PointerId = int;
inline constexpr PointerId MOUSE_POINTER = 0;

struct InputEvent {
  // PointerLeave: the pointer left the window or page (a mouse that hovered no longer does).
  enum class Type {
    PointerMove,
    PointerDown,
    PointerUp,
    PointerLeave,
    Key,
    KeyUp,
    Text,
    Wheel,
    PasteAt
  } type;
  Vec2 screen;                        // pointer position in screen pixels
  Key key{};                          // Type::Key
  std::string text;                   // Type::Text and Type::PasteAt, UTF-8
  PointerId pointer = MOUSE_POINTER;  // pointer events
  float wheel = 0;                    // Type::Wheel: steps, positive away from the user
};

class Input {
 public:
  // Moves of one pointer that follow each other become one: a frame sees only where it ended.
  void Queue(InputEvent e);
  void PointerMoved(Vec2 px, PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerMove, px, {}, {}, id});
  }
  void PointerDown(Vec2 px, PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerDown, px, {}, {}, id});
  }
  void PointerUp(Vec2 px, PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerUp, px, {}, {}, id});
  }
  void PointerLeft(PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerLeave, {}, {}, {}, id});
  }
  void KeyDown(Key k) { Queue({InputEvent::Type::Key, {}, k, {}}); }
  void KeyUp(Key k) { Queue({InputEvent::Type::KeyUp, {}, k, {}}); }
  void Wheel(float steps, Vec2 px) {
    Queue({InputEvent::Type::Wheel, px, {}, {}, MOUSE_POINTER, steps});
  }
  void TextEntered(std::string utf8) { Queue({InputEvent::Type::Text, {}, {}, std::move(utf8)}); }
  // Text pasted at a screen point (X11's middle button): into the text field there, focused.
  void PastedAt(Vec2 px, std::string utf8) {
    Queue({InputEvent::Type::PasteAt, px, {}, std::move(utf8)});
  }
  // How the front end reads the system clipboard's text for the paste key; none pastes nothing.
  void SetClipboard(std::function<std::string()> read) { clipboard_ = std::move(read); }
  std::string ClipboardText() const { return clipboard_ ? clipboard_() : std::string(); }

  // As of this frame. The position is that of the pointer that moved last.
  Vec2 PointerPosition() const { return pointer_; }
  // Whether any pointer is down.
  bool PointerHeld() const { return !held_.empty(); }
  // Every pointer that is down, with where it is as of this frame (two fingers pinch).
  const std::map<PointerId, Vec2>& HeldPointers() const { return held_; }
  bool PointerDownThisFrame() const { return !downThisFrame_.empty(); }
  bool PointerDownThisFrame(PointerId id) const {
    return std::find(downThisFrame_.begin(), downThisFrame_.end(), id) != downThisFrame_.end();
  }
  bool EscapeDownThisFrame() const { return escapeThisFrame_; }
  // A flow that answered this frame's Escape itself keeps it from the back key.
  void ConsumeEscape() { escapeThisFrame_ = false; }
  // A key that the focus used (engine/focus.h) is no key of this frame for anything else.
  void ConsumeKey(Key k);
  const std::vector<Key>& KeysDownThisFrame() const { return keysThisFrame_; }
  bool KeyDownThisFrame(Key k) const;
  // Held now, or pressed this frame (a tap shorter than a frame still counts once).
  bool KeyHeld(Key k) const { return keysHeld_.contains(k) || KeyDownThisFrame(k); }
  float WheelThisFrame() const { return wheelThisFrame_; }
  // Whether a finger is the pointer in use, so words can say tap rather than click: the last
  // pointer that went down or moved was a touch; before any, what the front end expects.
  bool TouchInUse() const { return touchInUse_; }
  void ExpectTouch(bool touch) { touchInUse_ = touch; }
  // Whether the player did anything for this frame: a pointer moved, went down or up, a key,
  // text or a wheel step (also under a screen that took it).
  bool AnyThisFrame() const { return anyThisFrame_; }
  // The characters typed this frame, UTF-8 (a key that stands for a character, "?", reads them).
  const std::string& TextThisFrame() const { return textThisFrame_; }

  // Engine side.
  bool HasQueued() const { return !queued_.empty(); }
  const std::vector<InputEvent>& Queued() const { return queued_; }
  // The queued events into `into` (emptied first); both lists keep their room, so a frame's
  // events cost no allocation once the lists have grown.
  void TakeQueued(std::vector<InputEvent>& into) {
    into.clear();
    std::swap(into, queued_);
  }
  // `withheld`: a screen over the app took the event (engine/modal_screen.h). Nothing it began
  // shows here (no press, key or wheel of this frame, nothing held); a release still ends what
  // began before, and the pointer's position follows.
  void Apply(const InputEvent& e, bool withheld = false);
  void EndFrame();

 private:
  std::vector<InputEvent> queued_;
  Vec2 pointer_;
  std::map<PointerId, Vec2> held_;
  std::vector<PointerId> downThisFrame_;  // a list, cleared each frame with its room kept
  bool escapeThisFrame_ = false;
  std::vector<Key> keysThisFrame_;
  std::set<Key> keysHeld_;
  float wheelThisFrame_ = 0;
  bool touchInUse_ = false;
  bool anyThisFrame_ = false;
  std::string textThisFrame_;
  std::function<std::string()> clipboard_;
};

}  // namespace engine
