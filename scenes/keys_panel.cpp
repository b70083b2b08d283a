// The list of keys (panelKeys), written from the key table place by place: F1 or ? opens it on
// the grid and in the viewer, and About's Keys button; × closes it.
#include "scenes/key_table.h"
#include "scenes/main_panels.h"
#include "scenes/paged_rows.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{24, 24, 672, 1232};
constexpr float LEFT = 56, KEYS_WIDTH = 220, DOES_LEFT = LEFT + KEYS_WIDTH + 12;
constexpr float LINE = 22, FONT = 18, SECTION_GAP = 6;
constexpr float PAGER_H = 80;

}  // namespace

// The list fills its card at 100 %; at larger text sizes its lines flow onto pages (PagedRows)
// with a pager at the card's foot.
void BuildKeysPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelKeys", CARD, false);
  AddText(panel, "heading", {LEFT, 40, 480, 60}, "Keys", 40, theme::INK, engine::TextAlign::Left,
          true)
      .fitToRect = true;
  SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonClosePanelKeysPressed), {580, 40, 84, 64}, "×",
                     {theme::BUTTON_QUIET, theme::WHITE, 36}),
           "Close");
  auto& paged = panel.AddComponent<PagedRows>();
  auto row = [&](std::vector<engine::Widget*> widgets, bool heading = false) {
    paged.rows.push_back(std::move(widgets));
    paged.keepWithNext.push_back(heading);
  };
  float y = 112;
  int n = 0;
  for (const KeyGuideSection& section : KeyGuide()) {
    row({&AddText(panel, "section" + std::to_string(n), {LEFT, y, 600, LINE + 4},
                  std::string(section.heading), FONT + 2, theme::INK, engine::TextAlign::Left,
                  true)},
        true);
    y += LINE + 6;
    for (const KeyGuideLine& line : section.lines) {
      const std::string at = std::to_string(n++);
      row({&AddText(panel, "keys" + at, {LEFT + 12, y, KEYS_WIDTH - 12, LINE}, line.keys, FONT,
                    theme::INK, engine::TextAlign::Left, true),
           &AddText(panel, "does" + at, {DOES_LEFT, y, CARD.x + CARD.w - 24 - DOES_LEFT, LINE},
                    std::string(line.does), FONT, theme::SOFT_INK, engine::TextAlign::Left)});
      y += LINE;
    }
    y += SECTION_GAP;
  }
  row({&AddText(panel, "underAnAd", {LEFT, y + 4, 608, 3 * LINE}, std::string(KEYS_UNDER_AN_AD),
                FONT, theme::SOFT_INK, engine::TextAlign::Left)});
  // The pager lies on the card, so its buttons are no rows of the list.
  engine::Object& card = *panel.FindChild("card");
  engine::Object& pager = card.AddChild("pager");
  const float pagerY = CARD.h - PAGER_H - 16;
  const ButtonStyle pageStyle{theme::BUTTON_QUIET, theme::WHITE, 36};
  SpokenAs(AddButton(pager, PW_COMPONENT_HANDLER(paged, PagedRows, PreviousPage),
                     {CARD.w / 2 - 220, pagerY, 140, PAGER_H}, "◀", pageStyle),
           "Previous page");
  paged.pageText = &AddText(pager, "page", {CARD.w / 2 - 80, pagerY, 160, PAGER_H}, "1 / 1", 30,
                            theme::INK, engine::TextAlign::Center, true);
  paged.pageText->fitToRect = true;
  SpokenAs(AddButton(pager, PW_COMPONENT_HANDLER(paged, PagedRows, NextPage),
                     {CARD.w / 2 + 80, pagerY, 140, PAGER_H}, "▶", pageStyle),
           "Next page");
  paged.pager = &pager;
  paged.pagerTop = CARD.y + pagerY - 12;
  paged.bottom = y + 4 + 3 * LINE;  // where the list ends as built
  m.panelKeys = &panel;
}

}  // namespace scenes
