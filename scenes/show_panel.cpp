// The viewer's bottom bar (panelShow): the two hold-to-turn buttons around Home.
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

void BuildShowPanel(engine::Object& canvas, SceneMainManager& m) {
  engine::Object& panel = BuildBottomBar(canvas, "panelShow");
  ButtonStyle style{theme::BUTTON, theme::INK, 40};
  const float y = 28, h = 94;
  AddHoldButton(panel, PW_HOLD_HANDLER(m, ButtonRotateLeftHold, ButtonRotateLeftUnhold),
                {18, y, 200, h}, "↺", style);
  AddButton(panel, PW_HANDLER(m, ButtonHomePressed), {236, y, 248, h}, "⌂ Home",
            {theme::BUTTON, theme::INK, 34});
  AddHoldButton(panel, PW_HOLD_HANDLER(m, ButtonRotateRightHold, ButtonRotateRightUnhold),
                {502, y, 200, h}, "↻", style);
  panel.SetActive(false);
  m.panelShow = &panel;
}

}  // namespace scenes
