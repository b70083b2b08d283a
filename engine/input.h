// Pointer and keyboard input. The front end queues raw events at any time; the engine applies
// them between frames, so what a component reads stays the same for a whole frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Key { Escape, Backspace, Delete, Left, Right, Home, End, Enter };

struct InputEvent {
  enum class Type { PointerMove, PointerDown, PointerUp, Key, Text } type;
  Vec2 screen;       // pointer position in screen pixels
  Key key{};         // Type::Key
  std::string text;  // Type::Text, UTF-8
};

class Input {
 public:
  void Queue(InputEvent e) { queued_.push_back(std::move(e)); }
  void PointerMoved(Vec2 px) { Queue({InputEvent::Type::PointerMove, px, {}, {}}); }
  void PointerDown(Vec2 px) { Queue({InputEvent::Type::PointerDown, px, {}, {}}); }
  void PointerUp(Vec2 px) { Queue({InputEvent::Type::PointerUp, px, {}, {}}); }
  void KeyDown(Key k) { Queue({InputEvent::Type::Key, {}, k, {}}); }
  void TextEntered(std::string utf8) { Queue({InputEvent::Type::Text, {}, {}, std::move(utf8)}); }

  // As of this frame.
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerHeld() const { return held_; }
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
  bool held_ = false, downThisFrame_ = false, escapeThisFrame_ = false;
};

}  // namespace engine
