#include "engine/input.h"

namespace engine {

void Input::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerMove:
      pointer_ = e.screen;
      break;
    case InputEvent::Type::PointerDown:
      pointer_ = e.screen;
      held_.insert(e.pointer);
      downThisFrame_ = true;
      break;
    case InputEvent::Type::PointerUp:
      pointer_ = e.screen;
      held_.erase(e.pointer);
      break;
    case InputEvent::Type::Key:
      if (e.key == Key::Escape) escapeThisFrame_ = true;
      break;
    case InputEvent::Type::Text:
      break;
  }
}

}  // namespace engine
