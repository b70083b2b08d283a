// The bar across the bottom of the canvas that holds a mode's buttons.
#include "engine/canvas.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

engine::Object& BuildBottomBar(engine::Object& canvas, const std::string& name) {
  engine::Object& panel = canvas.AddChild(name);
  auto& area = panel.AddComponent<engine::Widget>();
  area.rect = {0, engine::Canvas::HEIGHT - theme::BOTTOM_BAR_HEIGHT, engine::Canvas::WIDTH,
               theme::BOTTOM_BAR_HEIGHT};
  AddPanel(panel, "bar", {0, 0, engine::Canvas::WIDTH, theme::BOTTOM_BAR_HEIGHT}, theme::BAR);
  return panel;
}

}  // namespace scenes
