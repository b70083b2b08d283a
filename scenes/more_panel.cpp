// The More panel (panelMore): a card with a column of buttons that lead out of the app, Open
// skin (a player's own skin file), the viewer's idle pose on or off, the text size, and Close. Rows
// go down from the top of the card, so further links take the rows below; a row the screen does not
// offer leaves no gap.
#include "scenes/main_panels.h"
#include "scenes/text_room.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr float ROW_TOP = 346, ROW_STEP = 92, ROW_HEIGHT = 80;

engine::Rect Row(int i) {
  return {100, ROW_TOP + static_cast<float>(i) * ROW_STEP, 520, ROW_HEIGHT};
}

}  // namespace

void BuildMorePanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelMore", MENU_CARD);
  AddText(panel, "heading", {80, 262, 560, 70}, "More", 44, theme::INK, engine::TextAlign::Center,
          true);
  ButtonStyle style{theme::BUTTON, theme::INK, 32};
  engine::Object& wear = AddButton(panel, PW_HANDLER(m, ButtonSaveMCPCPressed), Row(0),
                                   "Wear it on Minecraft.net", style);
  AddButton(panel, PW_HANDLER(m, ButtonRateUsClicked), Row(1), "Rate us", style);
  AddButton(panel, PW_HANDLER(m, ButtonPrivacyClicked), Row(2), "Privacy Policy", style);
  AddButton(panel, PW_HANDLER(m, ButtonAboutPressed), Row(3), "About", style);
  engine::Object& open =
      AddButton(panel, PW_HANDLER(m, ButtonOpenSkinPressed), Row(4), "Open skin", style);
  // The player's option; its label says the stored choice.
  engine::Object& idlePose =
      AddButton(panel, PW_HANDLER(m, ButtonIdlePoseClicked), Row(5), "Idle pose : On",
                {theme::BUTTON_QUIET, theme::WHITE, 32, "currentIdlePoseText"});
  // The text size the screens are drawn at; its label says the size in use.
  engine::Object& textSize =
      AddButton(panel, PW_HANDLER(m, ButtonTextSizeClicked), Row(6), "Text size : 100 %",
                {theme::BUTTON_QUIET, theme::WHITE, 32, "currentTextSizeText"});
  m.currentTextSizeText = textSize.FindChild("currentTextSizeText")->GetComponent<engine::Text>();
  m.idlePoseButton = &idlePose;
  m.currentIdlePoseText = idlePose.FindChild("currentIdlePoseText")->GetComponent<engine::Text>();
  // Wear it only for a catalog skin (the game's page takes it from the file host); Open skin only
  // where the front end has a file picker (the web page; the desktop takes a drop).
  m.catalogOnlyButtons.push_back(&wear);
  m.openSkinButton = &open;
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelMorePressed), MENU_CLOSE_BUTTON, "Close",
            CLOSE_STYLE);
  // A row the screen does not offer leaves no gap.
  panel.GetComponent<TextRoom>()->closeUp = true;
  m.panelMore = &panel;
}

}  // namespace scenes
