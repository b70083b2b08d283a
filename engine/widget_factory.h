// Builders of the widgets every screen and every card is made of: an image, a text, and a
// button's face (an image that takes presses, with its label in bold across it). The screens'
// builders (scenes/ui_builder.h) and the house ad cards both build from these.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

namespace engine {

// Takes no presses unless told.
Image& AddImage(Object& parent, const std::string& name, Rect rect, Color color, float radius = 0);
Text& AddText(Object& parent, const std::string& name, Rect rect, const std::string& text,
              float size, Color color, TextAlign align = TextAlign::Center, bool bold = false);

struct ButtonFace {
  Color fill;
  Color ink;
  float fontSize;
  float radius;
  std::string labelName = "label";
};
// The object a Button or HoldButton goes on.
Object& AddButtonFace(Object& parent, const std::string& name, Rect rect, const std::string& label,
                      const ButtonFace& face);

}  // namespace engine
