// The waiting line (panelWaiting): one line on a card while a slow action runs. It has no
// dismiss control: the flow that raised it takes it down.
#include "panels/panel_waiting.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

void BuildWaitingPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelWaiting", {60, 560, 600, 160});
  panel.GetComponent<engine::Widget>()->announced = true;
  auto& waiting = panel.AddComponent<panels::PanelWaiting>();
  waiting.text = &AddText(panel, "text", {80, 560, 560, 160}, "", 36, theme::INK,
                          engine::TextAlign::Center, true);
  m.panelWaiting = &waiting;
}

}  // namespace scenes
