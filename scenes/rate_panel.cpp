// The rate prompt (panelRate): a request to rate the app, Rate us, which opens the store page,
// and Not now.
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 380, 600, 520};

}  // namespace

void BuildRatePanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelRate", CARD);
  AddText(panel, "heading", {80, 410, 560, 70}, "Enjoying Pebblewick?", 44, theme::INK,
          engine::TextAlign::Center, true);
  AddText(panel, "text", {100, 490, 520, 140},
          "If the skins made you smile, please rate us on the store. It only takes a moment.", 30,
          theme::SOFT_INK);
  SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonRateUsClicked), {100, 660, 520, 92},
                     "Rate us ★★★★★", {theme::BUTTON, theme::INK, 34}),
           "Rate us");
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelRatePressed), {210, 776, 300, 84}, "Not now",
            CLOSE_STYLE);
  m.panelRate = &panel;
}

}  // namespace scenes
