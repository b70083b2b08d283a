/*
 * Queues raw input events and folds them one by one into state that can be polled. Apply feeds two
 * kinds of state: what lasts until a release, such as held pointers and keys, and what EndFrame
 * clears, such as presses, typed text and wheel travel.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::Queue(InputEvent e) {
  const bool move = e.type == InputEvent::Type::PointerMove;
  // Only the newest queued event can absorb a move, so moves never cross a press or release: moves
  // to x 10, 20, 30 leave one event at 30, but a press after 10 keeps 10 apart.
  if (move && !queued_.empty() && queued_.back().type == InputEvent::Type::PointerMove &&
      queued_.back().pointer == e.pointer) {
    queued_.back().screen = e.screen;
    return;
  }
  queued_.push_back(std::move(e));
}

void Input::Apply(const InputEvent& e, bool withheld) {
  if (e.type != InputEvent::Type::PointerLeave) anyThisFrame_ = true;
  const bool begins = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::Key ||
                      e.type == InputEvent::Type::Wheel || e.type == InputEvent::Type::Text ||
                      e.type == InputEvent::Type::PasteAt;
  // Moves and releases pass even when withheld, so a pointer or key held from before still comes
  // up.
  if (withheld && begins) {
    if (e.type == InputEvent::Type::PointerDown) pointer_ = e.screen;
    return;
  }
  switch (e.type) {
    case InputEvent::Type::PointerMove:
      pointer_ = e.screen;
      touchInUse_ = e.pointer != MOUSE_POINTER;
      // A hovering pointer has no entry here and gains none by moving.
      if (auto it = held_.find(e.pointer); it != held_.end()) it->second = e.screen;
      break;
    case InputEvent::Type::PointerDown:
      pointer_ = e.screen;
      touchInUse_ = e.pointer != MOUSE_POINTER;
      held_[e.pointer] = e.screen;
      // Down, up and down again within one frame lists the pointer once.
      if (!PointerDownThisFrame(e.pointer)) downThisFrame_.push_back(e.pointer);
      break;
    case InputEvent::Type::PointerUp:
      pointer_ = e.screen;
      held_.erase(e.pointer);
      break;
    case InputEvent::Type::PointerLeave:
      break;
    case InputEvent::Type::Key:
      if (e.key == Key::Escape) escapeThisFrame_ = true;
      keysThisFrame_.push_back(e.key);
      keysHeld_.insert(e.key);
      break;
    case InputEvent::Type::KeyUp:
      keysHeld_.erase(e.key);
      break;
    case InputEvent::Type::Wheel:
      pointer_ = e.screen;
      wheelThisFrame_ += e.wheel;
      break;
    case InputEvent::Type::Text:
      textThisFrame_ += e.text;
      break;
    case InputEvent::Type::PasteAt:
      break;
  }
}

bool Input::KeyDownThisFrame(Key k) const {
  return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), k) != keysThisFrame_.end();
}

void Input::ConsumeKey(Key k) {
  if (auto it = std::find(keysThisFrame_.begin(), keysThisFrame_.end(), k);
      it != keysThisFrame_.end())
    keysThisFrame_.erase(it);
  if (k == Key::Escape) escapeThisFrame_ = false;
}

void Input::EndFrame() {
  downThisFrame_.clear();
  escapeThisFrame_ = false;
  keysThisFrame_.clear();
  wheelThisFrame_ = 0;
  anyThisFrame_ = false;
  textThisFrame_.clear();
}

}  // namespace engine
