// The About panel (panelAbout): what the app is, that it is made by fans, Keys (the list of
// keys) and Close. The guideline panel adds its button to the row kept free for it
// (ABOUT_HOW_TO_BUTTON).
#include "scenes/main_panels.h"
#include "scenes/text_room.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr const char* ABOUT =
    "Pebblewick shows 2021 player skins on 3D figures. Turn them round, keep your favorites, "
    "and save, share or wear the ones you like.";
constexpr const char* FAN_MADE =
    "Made by fans. Not an official Minecraft product; not approved by or associated with "
    "Mojang or Microsoft.";

}  // namespace

void BuildAboutPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelAbout", MENU_CARD);
  AddText(panel, "heading", {80, 262, 560, 70}, "About Pebblewick", 44, theme::INK,
          engine::TextAlign::Center, true);
  AddText(panel, "text", {100, 350, 520, 190}, ABOUT, 32, theme::INK);
  AddText(panel, "fanMade", {100, 560, 520, 150}, FAN_MADE, 26, theme::SOFT_INK);
  // Keys and Close side by side in the menu card's row of ways out.
  const float out = MENU_CLOSE_BUTTON.y;
  AddButton(panel, PW_HANDLER(m, ButtonKeysPressed), {100, out, 250, 90}, "Keys",
            {theme::BUTTON, theme::INK, 32});
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelAboutPressed), {370, out, 250, 90}, "Close",
            CLOSE_STYLE);
  // It opens over More: its card covers More's however either grew.
  panel.GetComponent<TextRoom>()->covers = {m.panelMore->GetComponent<TextRoom>()};
  m.panelAbout = &panel;
}

}  // namespace scenes
