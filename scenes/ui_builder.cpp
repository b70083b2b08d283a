/*
 * Both kinds of button start in ButtonBase, which builds the face with its label under the
 * handler's name; AddButton or AddHoldButton then adds the component that reacts and moves the
 * callbacks into it. What they return can be passed on to SpokenAs.
 */
#include "scenes/ui_builder.h"

#include "scenes/theme.h"

namespace scenes {

engine::Image& AddPanel(engine::Object& parent, const std::string& name, engine::Rect rect,
                        engine::Color color, float radius, bool blocks) {
  engine::Image& image = engine::AddImage(parent, name, rect, color, radius);
  // One argument drives both flags, so a panel built here has both set or neither.
  image.raycastTarget = blocks;
  image.blocksRaycasts = blocks;
  return image;
}

static engine::Object& ButtonBase(engine::Object& parent, const std::string& name,
                                  engine::Rect rect, const std::string& label,
                                  const ButtonStyle& style) {
  engine::Object& face = engine::AddButtonFace(
      parent, name, rect, label,
      {style.fill, style.ink, style.fontSize, theme::RADIUS, style.labelName});
  // The lookup is used unchecked: it relies on the label child carrying the labelName passed to
  // AddButtonFace just above.
  face.FindChild(style.labelName)->GetComponent<engine::Text>()->fitToRect = style.fitLabel;
  return face;
}

engine::Object& AddButton(engine::Object& parent, Handler handler, engine::Rect rect,
                          const std::string& label, const ButtonStyle& style) {
  engine::Object& button = ButtonBase(parent, handler.name, rect, label, style);
  button.AddComponent<engine::Button>().onClick = std::move(handler.call);
  return button;
}

// The object must already carry a Widget, since the lookup is used unchecked; buttons qualify
// through their face.
engine::Object& SpokenAs(engine::Object& object, std::string name) {
  object.GetComponent<engine::Widget>()->accessibleName = std::move(name);
  return object;
}

engine::Object& AddHoldButton(engine::Object& parent, HoldHandler handler, engine::Rect rect,
                              const std::string& label, const ButtonStyle& style) {
  engine::Object& button = ButtonBase(parent, handler.name, rect, label, style);
  auto& hold = button.AddComponent<engine::HoldButton>();
  hold.onDown = std::move(handler.down);
  hold.onUp = std::move(handler.up);
  return button;
}

}  // namespace scenes
