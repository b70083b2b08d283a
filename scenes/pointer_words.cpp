#include "scenes/pointer_words.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace scenes {

void PointerWords::Update() {
  if (GetEngine().GetInput().TouchInUse() != touch_) Show();
}

void PointerWords::Show() {
  touch_ = GetEngine().GetInput().TouchInUse();
  const std::string& words = touch_ ? withTouch : withMouse;
  if (input) input->SetPlaceholder(words);
  if (text) text->text = words;
}

PointerWords& SayPointer(engine::Object& object, std::string withMouse, std::string withTouch) {
  auto& words = object.AddComponent<PointerWords>();
  words.withMouse = std::move(withMouse);
  words.withTouch = std::move(withTouch);
  words.input = object.GetComponent<engine::TextInput>();
  words.text = words.input ? nullptr : object.GetComponent<engine::Text>();
  words.Show();
  return words;
}

}  // namespace scenes
