// Words that name the pointer in use: "Click …" with a mouse, "Tap …" with a finger. The text of
// a Text, or the placeholder of a TextInput, is written again in the frame the pointer in use
// changes (engine::Input::TouchInUse).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace scenes {

class PointerWords : public engine::Component {
 public:
  // Set by the scene: the two wordings, and the one widget that shows them.
  std::string withMouse, withTouch;
  engine::Text* text = nullptr;
  engine::TextInput* input = nullptr;

  void Awake() override { Show(); }
  void Update() override;
  void Show();

 private:
  bool touch_ = false;
};

// The words on the widget of `object` (a Text, or a TextInput's placeholder).
PointerWords& SayPointer(engine::Object& object, std::string withMouse, std::string withTouch);

}  // namespace scenes
