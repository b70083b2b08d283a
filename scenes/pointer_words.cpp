/*
 * Each frame the touch and focus-ring flags are compared with the pair kept by the last Show, and
 * only a difference writes the words again. SayPointer fills in the wordings and the target
 * widget, then calls Show itself.
 */
#include "scenes/pointer_words.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace scenes {

void PointerWords::Update() {
  engine::Engine& engine = GetEngine();
  if (engine.GetInput().TouchInUse() != touch_ || engine.GetFocus().RingVisible() != keys_) Show();
}

void PointerWords::Show() {
  engine::Engine& engine = GetEngine();
  touch_ = engine.GetInput().TouchInUse();
  keys_ = engine.GetFocus().RingVisible();
  // Keys come first, but only with a wording of their own: with the ring visible, withKeys empty
  // and touch in use, withTouch is written.
  const std::string& words = keys_ && !withKeys.empty() ? withKeys : touch_ ? withTouch : withMouse;
  if (input) input->SetPlaceholder(words);
  if (text) text->text = words;
}

PointerWords& SayPointer(engine::Object& object, std::string withMouse, std::string withTouch,
                         std::string withKeys) {
  auto& words = object.AddComponent<PointerWords>();
  words.withMouse = std::move(withMouse);
  words.withTouch = std::move(withTouch);
  words.withKeys = std::move(withKeys);
  words.input = object.GetComponent<engine::TextInput>();
  words.text = words.input ? nullptr : object.GetComponent<engine::Text>();
  words.Show();
  return words;
}

}  // namespace scenes
