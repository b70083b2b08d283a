// The grid's bottom bar (panelIndex): First, Prev, Shuffle and Next as four equal buttons.
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

void BuildIndexPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildBottomBar(canvas, "panelIndex");
  // 25 units: "⇄ Shuffle", the longest label, keeps the margin of the others at every size.
  // In the bar's fixed places the labels grow with the text size only as far as the faces hold.
  ButtonStyle style{theme::BUTTON, theme::INK, 25, "label", true};
  const float w = 156, gap = 18, y = 28, h = 94;
  auto at = [&](int i) { return engine::Rect{gap + i * (w + gap), y, w, h}; };
  const engine::Object* labels[] = {
      &SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonFirstPressed), at(0), "« First", style),
                "First page"),
      &SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonPreviousPressed), at(1), "◀ Prev", style),
                "Previous page"),
      &SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonShufflePressed), at(2), "⇄ Shuffle", style),
                "Shuffle"),
      &SpokenAs(AddButton(panel, PW_HANDLER(m, ButtonNextPressed), at(3), "Next ▶", style),
                "Next page")};
  // The four share one size, the longest label's, as a bar's labels do.
  for (const engine::Object* button : labels)
    button->FindChild("label")->GetComponent<engine::Text>()->fitAs = "⇄ Shuffle";
  m.panelIndex = &panel;
}

}  // namespace scenes
