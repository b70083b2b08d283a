// Where the grid is: the page indicator above the grid's bottom bar ("43 / 337"), and the entry
// that appears while a skin number is typed (hidden until the first digit).
#include "engine/canvas.h"
#include "engine/focus.h"
#include "main_screen/scene_main_manager.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

void BuildPagePlace(engine::Object& canvas, main_screen::SceneMainManager& m) {
  // Inside panelIndex, so it is shown with the grid alone; a pill keeps it readable on the sky.
  const float w = 190, h = 50;
  engine::Image& pill =
      AddPanel(*m.panelIndex, "pageIndicatorBack", {(engine::Canvas::WIDTH - w) / 2, -h - 14, w, h},
               theme::BAR, h / 2, false);
  m.pageIndicator = &AddText(pill.GetObject(), "pageIndicator", {0, 0, w, h}, "", 30, theme::WHITE,
                             engine::TextAlign::Center, true);
  m.pageIndicator->fitToRect = true;  // the pill's place above the bar is fixed

  const float ew = 520, eh = 170, hintH = 50;
  engine::Image& entry =
      AddPanel(canvas, "jumpEntry",
               {(engine::Canvas::WIDTH - ew) / 2, (engine::Canvas::HEIGHT - eh) / 2, ew, eh},
               theme::BAR, theme::RADIUS);
  m.jumpEntry = &entry.GetObject();
  // While it shows, Enter opens the number's page instead of pressing the focused button.
  entry.GetObject().AddComponent<engine::KeyEntry>();
  m.jumpEntryText = &AddText(entry.GetObject(), "text", {0, 10, ew, eh - hintH - 10}, "", 52,
                             theme::WHITE, engine::TextAlign::Center, true);
  m.jumpEntryHint = &AddText(entry.GetObject(), "hint", {0, eh - hintH - 14, ew, hintH}, "", 26,
                             theme::WHITE, engine::TextAlign::Center, false);
  entry.GetObject().SetActive(false);
}

}  // namespace scenes
