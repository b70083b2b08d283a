// Small helpers that build the recurring pieces of a screen's UI: bars, labels and buttons.
// A button object is named after the handler it calls and carries an Image (its raycast target),
// the Button or HoldButton, and a child Text named "label" unless told otherwise.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

namespace scenes {

struct ButtonStyle {
  engine::Color fill;
  engine::Color ink;
  float fontSize = 34;
  std::string labelName = "label";
};

engine::Image& AddPanel(engine::Object& parent, const std::string& name, engine::Rect rect,
                        engine::Color color, float radius = 0, bool blocks = true);
engine::Text& AddText(engine::Object& parent, const std::string& name, engine::Rect rect,
                      const std::string& text, float size, engine::Color color,
                      engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
engine::Object& AddButton(engine::Object& parent, const std::string& name, engine::Rect rect,
                          const std::string& label, const ButtonStyle& style,
                          std::function<void()> onClick);
engine::Object& AddHoldButton(engine::Object& parent, const std::string& name, engine::Rect rect,
                              const std::string& label, const ButtonStyle& style,
                              std::function<void()> onDown, std::function<void()> onUp);

}  // namespace scenes
