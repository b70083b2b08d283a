// Words that name the pointer in use: "Click …" with a mouse, "Tap …" with a finger, and, where
// given, "Type …" while the keys move the focus (its ring shows). The text of a Text, or the
// placeholder of a TextInput, is written again in the frame the way in use changes
// (engine::Input::TouchInUse, engine::Focus::RingVisible).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace scenes {

class PointerWords : public engine::Component {
 public:
  // Set by the scene: the wordings (withKeys may be empty: the pointer's then), and the one
  // widget that shows them.
  std::string withMouse, withTouch, withKeys;
  engine::Text* text = nullptr;
  engine::TextInput* input = nullptr;

  void Awake() override { Show(); }
  void Update() override;
  void Show();

 private:
  bool touch_ = false, keys_ = false;
};

// The words on the widget of `object` (a Text, or a TextInput's placeholder).
PointerWords& SayPointer(engine::Object& object, std::string withMouse, std::string withTouch,
                         std::string withKeys = {});

}  // namespace scenes
