// The guideline slideshow (panelGuidelineIOS): how to put a skin into the game, three pictures
// with their captions, and the About panel's button that opens it. The scene starts it on the
// first slide, so a first showing plays the slides in order.
#include "panels/panel_guideline_ios.h"
#include "scenes/guideline_pictures.h"
#include "scenes/main_panels.h"
#include "scenes/text_room.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect PICTURE{120, 350, 480, 320};  // 4 canvas units a picture pixel
constexpr int PICTURED_SKIN = 0;

const std::vector<std::string> CAPTIONS = {
    "Open a skin, press Save, then Save to Gallery.",
    "In Minecraft, go to the Dressing Room and open Classic Skins.",
    "Press Import, then Choose New Skin, and pick the saved picture.",
};

}  // namespace

void BuildGuidelinePanel(engine::Object& canvas, engine::ResourceStore& resources,
                         main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelGuidelineIOS", MENU_CARD);
  auto& guideline = panel.AddComponent<panels::PanelGuidelineIOS>();
  guideline.sprites = DrawGuidelinePictures(resources, PICTURED_SKIN);
  guideline.texts = CAPTIONS;
  AddText(panel, "heading", {80, 262, 560, 70}, "How to use a skin", 44, theme::INK,
          engine::TextAlign::Center, true);
  guideline.imageGuideline = &AddPanel(panel, "imageGuideline", PICTURE, theme::WHITE, 0, false);
  guideline.imageGuideline->sprite = guideline.sprites[0];
  guideline.textGuideline =
      &AddText(panel, "textGuideline", {90, 690, 540, 150}, CAPTIONS[0], 32, theme::INK);
  AddButton(panel, PW_COMPONENT_HANDLER(guideline, panels::PanelGuidelineIOS, Hide),
            MENU_CLOSE_BUTTON, "Close", CLOSE_STYLE);
  // The button belongs to the About panel's subtree, which draws before this panel's. Its face
  // keeps its height: at the largest text size the About card already fills the canvas, so the
  // label grows only as far as the face holds it on one line.
  AddButton(*m.panelAbout, PW_COMPONENT_HANDLER(guideline, panels::PanelGuidelineIOS, Show),
            ABOUT_HOW_TO_BUTTON, "How to use a skin",
            {theme::BUTTON, theme::INK, 32, "label", true});
  // It opens over About, which opens over More: its card covers theirs however they grew.
  panel.GetComponent<TextRoom>()->covers = {m.panelMore->GetComponent<TextRoom>(),
                                            m.panelAbout->GetComponent<TextRoom>()};
  m.panelGuidelineIOS = &guideline;
}

}  // namespace scenes
