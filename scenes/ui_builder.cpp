#include "scenes/ui_builder.h"

#include "scenes/theme.h"

namespace scenes {

engine::Image& AddPanel(engine::Object& parent, const std::string& name, engine::Rect rect,
                        engine::Color color, float radius, bool blocks) {
  auto& image = parent.AddChild(name).AddComponent<engine::Image>();
  image.rect = rect;
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = blocks;
  image.blocksRaycasts = blocks;
  return image;
}

engine::Text& AddText(engine::Object& parent, const std::string& name, engine::Rect rect,
                      const std::string& text, float size, engine::Color color,
                      engine::TextAlign align, bool bold) {
  auto& label = parent.AddChild(name).AddComponent<engine::Text>();
  label.rect = rect;
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.align = align;
  label.bold = bold;
  return label;
}

static engine::Object& ButtonBase(engine::Object& parent, const std::string& name,
                                  engine::Rect rect, const std::string& label,
                                  const ButtonStyle& style) {
  engine::Image& face = AddPanel(parent, name, rect, style.fill, theme::RADIUS, false);
  face.raycastTarget = true;
  face.minHitSize = {engine::FINGER, engine::FINGER};
  engine::Object& button = face.GetObject();
  AddText(button, style.labelName, {0, 0, rect.w, rect.h}, label, style.fontSize, style.ink,
          engine::TextAlign::Center, true);
  return button;
}

engine::Object& AddButton(engine::Object& parent, Handler handler, engine::Rect rect,
                          const std::string& label, const ButtonStyle& style) {
  engine::Object& button = ButtonBase(parent, handler.name, rect, label, style);
  button.AddComponent<engine::Button>().onClick = std::move(handler.call);
  return button;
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
