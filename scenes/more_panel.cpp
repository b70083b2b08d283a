// The More panel (panelMore): a card with a column of buttons that lead out of the app, Open
// skin (a player's own skin file), and Close. Rows go down from the top of the card, so further
// links take the rows below.
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 240, 600, 880};
constexpr float ROW_TOP = 420, ROW_STEP = 112, ROW_HEIGHT = 92;

engine::Rect Row(int i) {
  return {100, ROW_TOP + static_cast<float>(i) * ROW_STEP, 520, ROW_HEIGHT};
}

}  // namespace

void BuildMorePanel(engine::Object& canvas, SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelMore", CARD);
  AddText(panel, "heading", {80, 280, 560, 80}, "More", 44, theme::INK, engine::TextAlign::Center,
          true);
  ButtonStyle style{theme::BUTTON, theme::INK, 32};
  m.catalogOnlyButtons.push_back(&AddButton(panel, PW_HANDLER(m, ButtonSaveMCPCPressed), Row(0),
                                            "Wear it on Minecraft.net", style));
  AddButton(panel, PW_HANDLER(m, ButtonRateUsClicked), Row(1), "Rate us", style);
  AddButton(panel, PW_HANDLER(m, ButtonPrivacyClicked), Row(2), "Privacy Policy", style);
  AddButton(panel, PW_HANDLER(m, ButtonAboutPressed), Row(3), "About", style);
  // Shown only where the front end has a file picker (the web page); the desktop takes a drop.
  m.openSkinButton =
      &AddButton(panel, PW_HANDLER(m, ButtonOpenSkinPressed), Row(4), "Open skin", style);
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelMorePressed), {210, 1000, 300, 90}, "Close",
            style);
  m.panelMore = &panel;
}

}  // namespace scenes
