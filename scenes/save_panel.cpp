// The save panel (panelSaveAndroid): a card with the three ways to take the viewer's skin out of
// the app (the gallery, the game's data folder, the share sheet) and Close.
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 360, 600, 600};

engine::Rect Row(int i) { return {100, 510 + static_cast<float>(i) * 112, 520, 92}; }

}  // namespace

void BuildSavePanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelSaveAndroid", CARD);
  AddText(panel, "heading", {80, 380, 560, 70}, "Save Skin", 44, theme::INK,
          engine::TextAlign::Center, true);
  AddText(panel, "hint", {80, 450, 560, 36}, "Where should the skin go?", 28, theme::SOFT_INK);
  ButtonStyle style{theme::BUTTON, theme::INK, 32};
  AddButton(panel, PW_HANDLER(m, ButtonSaveGalleryPressed), Row(0), "Save to Gallery", style);
  AddButton(panel, PW_HANDLER(m, ButtonSaveMCPEPressed), Row(1), "Use in Minecraft", style);
  AddButton(panel, PW_HANDLER(m, ButtonSaveSharePressed), Row(2), "Share", style);
  AddButton(panel, PW_HANDLER(m, ButtonClosePanelSavePressed), {210, 850, 300, 90}, "Close",
            CLOSE_STYLE);
  m.panelSaveAndroid = &panel;
}

}  // namespace scenes
