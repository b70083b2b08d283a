// The exit panel (panelExit), opened by the back key: Exit quits the app, Stay closes the panel.
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 430, 600, 420};

}  // namespace

void BuildExitPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelExit", CARD);
  AddText(panel, "heading", {80, 460, 560, 70}, "Leave Pebblewick?", 44, theme::INK,
          engine::TextAlign::Center, true);
  AddText(panel, "text", {100, 540, 520, 90}, "Your favorites stay saved.", 30, theme::SOFT_INK);
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelExitPressed), {100, 680, 250, 100}, "Stay",
            {theme::BUTTON, theme::INK, 36});
  AddButton(panel, PW_HANDLER(m, ButtonExitPressed), {370, 680, 250, 100}, "Exit",
            {theme::BUTTON_QUIET, theme::WHITE, 36});
  m.panelExit = &panel;
}

}  // namespace scenes
