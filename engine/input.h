// Pointer and keyboard input. The front end queues raw events at any time; the engine applies
// them between frames, so what a component reads stays the same for a whole frame.
// Every pointer has an id (the mouse is MOUSE_POINTER, each touch its own), so two fingers on two
// buttons are two presses, each ended by its own release.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Key { Escape, Backspace, Delete, Left, Right, Home, End, Enter };

using PointerId = int;
inline constexpr PointerId MOUSE_POINTER = 0;

struct InputEvent {
  enum class Type { PointerMove, PointerDown, PointerUp, Key, Text } type;
  Vec2 screen;                        // pointer position in screen pixels
  Key key{};                          // Type::Key
  std::string text;                   // Type::Text, UTF-8
  PointerId pointer = MOUSE_POINTER;  // pointer events
};

class Input {
 public:
  void Queue(InputEvent e) { queued_.push_back(std::move(e)); }
  void PointerMoved(Vec2 px, PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerMove, px, {}, {}, id});
  }
  void PointerDown(Vec2 px, PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerDown, px, {}, {}, id});
  }
  void PointerUp(Vec2 px, PointerId id = MOUSE_POINTER) {
    Queue({InputEvent::Type::PointerUp, px, {}, {}, id});
  }
  void KeyDown(Key k) { Queue({InputEvent::Type::Key, {}, k, {}}); }
  void TextEntered(std::string utf8) { Queue({InputEvent::Type::Text, {}, {}, std::move(utf8)}); }

  // As of this frame. The position is that of the pointer that moved last.
  Vec2 PointerPosition() const { return pointer_; }
  // Whether any pointer is down.
  bool PointerHeld() const { return !held_.empty(); }
  bool PointerDownThisFrame() const { return downThisFrame_; }
  bool EscapeDownThisFrame() const { return escapeThisFrame_; }

  // Engine side.
  bool HasQueued() const { return !queued_.empty(); }
  std::vector<InputEvent> TakeQueued() { return std::exchange(queued_, {}); }
  void Apply(const InputEvent& e);
  void EndFrame() { downThisFrame_ = escapeThisFrame_ = false; }

 private:
  std::vector<InputEvent> queued_;
  Vec2 pointer_;
  std::set<PointerId> held_;
  bool downThisFrame_ = false, escapeThisFrame_ = false;
};

}  // namespace engine
