/*
 * Each builder adds a child object, puts the widget on it and fills in the fields, returning a
 * reference so that the caller can set more.
 */
#include "engine/widget_factory.h"

namespace engine {

Image& AddImage(Object& parent, const std::string& name, Rect rect, Color color, float radius) {
  auto& image = parent.AddChild(name).AddComponent<Image>();
  image.rect = rect;
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Text& AddText(Object& parent, const std::string& name, Rect rect, const std::string& text,
              float size, Color color, TextAlign align, bool bold) {
  auto& label = parent.AddChild(name).AddComponent<Text>();
  label.rect = rect;
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.align = align;
  label.bold = bold;
  return label;
}

Object& AddButtonFace(Object& parent, const std::string& name, Rect rect, const std::string& label,
                      const ButtonFace& face) {
  Image& image = AddImage(parent, name, rect, face.fill, face.radius);
  image.raycastTarget = true;
  // A face of 60 by 40 units thus takes presses over 88 by 88, while its drawn size stays the
  // same.
  image.minHitSize = {FINGER, FINGER};
  // A child's rect is relative to its parent widget, so the label starts at 0, 0 to cover the
  // face.
  AddText(image.GetObject(), face.labelName, {0, 0, rect.w, rect.h}, label, face.fontSize, face.ink,
          TextAlign::Center, true);
  return image.GetObject();
}

}  // namespace engine
