// The alert (panelAlert): an icon, a headline and a line of explanation on a card, and an OK
// button that dismisses it. The icons and lines are the panel's own children, so scripts reach
// them as panelAlert/line1 and so on; the card only lies behind them.
#include "panels/panel_alert.h"
#include "scenes/alert_icons.h"
#include "scenes/main_panels.h"
#include "scenes/theme.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr engine::Rect CARD{60, 430, 600, 420};
constexpr engine::Rect ICON{300, 466, 120, 120};

engine::Object& AddIcon(engine::Object& panel, const std::string& name,
                        std::shared_ptr<engine::Texture> picture) {
  engine::Image& icon = AddPanel(panel, name, ICON, theme::WHITE, 0, false);
  icon.sprite.texture = std::move(picture);
  return icon.GetObject();
}

}  // namespace

void BuildAlertPanel(engine::Object& canvas, main_screen::SceneMainManager& m) {
  engine::Object& panel = BuildOverlayPanel(canvas, "panelAlert", CARD);
  // Read out as it shows: the lines say how an action ended.
  panel.GetComponent<engine::Widget>()->announced = true;
  auto& alert = panel.AddComponent<panels::PanelAlert>();
  alert.successIcon = &AddIcon(panel, "successIcon", DrawSuccessIcon());
  alert.failIcon = &AddIcon(panel, "failIcon", DrawFailIcon());
  alert.line1 = &AddText(panel, "line1", {80, 606, 560, 64}, "", 40, theme::INK,
                         engine::TextAlign::Center, true);
  alert.line2 = &AddText(panel, "line2", {80, 672, 560, 50}, "", 30, theme::SOFT_INK);
  AddButton(panel, PW_COMPONENT_HANDLER(alert, panels::PanelAlert, Hide), {235, 748, 250, 80}, "OK",
            {theme::BUTTON, theme::INK, 34});
  m.panelAlert = &alert;
}

}  // namespace scenes
