// The viewer's bottom bar (panelShow): the two hold-to-turn buttons around Home; in the viewer's
// top right corner, the toggle that adds the skin to the favorites or removes it; and in its top
// left corner Save, Report and Pack (the skin alone as a skin pack).
#include "engine/canvas.h"
#include "scenes/closed_up_rows.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

constexpr engine::Color FAVORITE_FILL{0.86f, 0.29f, 0.43f, 1};

void BuildShowPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildBottomBar(canvas, "panelShow");
  // Every place of the viewer's bars is fixed: labels grow with the text size only as far as
  // their faces hold them.
  ButtonStyle style{theme::BUTTON, theme::INK, 40, "label", true};
  const float y = 28, h = 94;
  SpokenAs(AddHoldButton(panel, PW_HOLD_HANDLER(m, ButtonRotateLeftHold, ButtonRotateLeftUnhold),
                         {18, y, 200, h}, "↺", style),
           "Turn left");
  SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonHomePressed), {236, y, 248, h}, "⌂ Home",
                     {theme::BUTTON, theme::INK, 34, "label", true}),
           "Home");
  SpokenAs(AddHoldButton(panel, PW_HOLD_HANDLER(m, ButtonRotateRightHold, ButtonRotateRightUnhold),
                         {502, y, 200, h}, "↻", style),
           "Turn right");
  // Placed on the canvas, not on the bar: offset by the bar's own top.
  const float top = engine::Canvas::HEIGHT - theme::BOTTOM_BAR_HEIGHT;
  m.catalogOnlyButtons.push_back(
      &SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonAddFavoritePressed), {574, 132 - top, 128, 96},
                          "♥", {FAVORITE_FILL, theme::WHITE, 48, "label", true}),
                "Favorite"));
  const ButtonStyle quiet{theme::BUTTON_QUIET, theme::WHITE, 28, "label", true};
  engine::Object& save =
      SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonSavePressed), {18, 132 - top, 196, 96},
                         "⬇ Save", {theme::BUTTON, theme::INK, 34, "label", true}),
               "Save");
  // Only for a catalog skin: Pack closes up under Save for a player's own.
  engine::Object& report = SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonReportSkinPressed),
                                              {18, 244 - top, 196, 72}, "⚑ Report", quiet),
                                    "Report");
  m.catalogOnlyButtons.push_back(&report);
  engine::Object& pack =
      AddButton(panel, PW_HANDLER(m, ButtonPackPressed), {18, 336 - top, 196, 72}, "Pack", quiet);
  CloseUpRows(panel, {save.GetComponent<engine::Widget>(), report.GetComponent<engine::Widget>(),
                      pack.GetComponent<engine::Widget>()});
  panel.SetActive(false);
  m.panelShow = &panel;
}

}  // namespace scenes
