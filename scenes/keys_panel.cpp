// The list of keys (panelKeys), written from the key table place by place: F1 or ? opens it on
// the grid and in the viewer, and About's Keys button; × closes it.
#include "scenes/key_table.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{24, 24, 672, 1232};
constexpr float LEFT = 56, KEYS_WIDTH = 220, DOES_LEFT = LEFT + KEYS_WIDTH + 12;
constexpr float LINE = 22, FONT = 18, SECTION_GAP = 6;

}  // namespace

// The list fills the canvas at 100 %: its lines keep their places and grow with the text size
// only as far as those hold them.
void BuildKeysPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelKeys", CARD);
  AddText(panel, "heading", {LEFT, 40, 480, 60}, "Keys", 40, theme::INK, engine::TextAlign::Left,
          true);
  SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonClosePanelKeysPressed), {580, 40, 84, 64}, "×",
                     {theme::BUTTON_QUIET, theme::WHITE, 36}),
           "Close");
  float y = 112;
  int n = 0;
  for (const KeyGuideSection& section : KeyGuide()) {
    AddText(panel, "section" + std::to_string(n), {LEFT, y, 600, LINE + 4},
            std::string(section.heading), FONT + 2, theme::INK, engine::TextAlign::Left, true)
        .fitToRect = true;
    y += LINE + 6;
    for (const KeyGuideLine& line : section.lines) {
      const std::string row = std::to_string(n++);
      AddText(panel, "keys" + row, {LEFT + 12, y, KEYS_WIDTH - 12, LINE}, line.keys, FONT,
              theme::INK, engine::TextAlign::Left, true)
          .fitToRect = true;
      AddText(panel, "does" + row, {DOES_LEFT, y, CARD.x + CARD.w - 24 - DOES_LEFT, LINE},
              std::string(line.does), FONT, theme::SOFT_INK, engine::TextAlign::Left)
          .fitToRect = true;
      y += LINE;
    }
    y += SECTION_GAP;
  }
  AddText(panel, "underAnAd", {LEFT, y + 4, 608, 3 * LINE}, std::string(KEYS_UNDER_AN_AD), FONT,
          theme::SOFT_INK, engine::TextAlign::Left)
      .fitToRect = true;
  m.panelKeys = &panel;
}

}  // namespace scenes
