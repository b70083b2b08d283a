#include "panels/panel_alert.h"

#include "engine/expect.h"

namespace panels {

void PanelAlert::Show(bool success, const std::string& first, const std::string& second) {
  PW_EXPECT(successIcon && failIcon && line1 && line2,
            "PanelAlert on \"%s\" needs both icons and both lines from its scene",
            GetObject().Path().c_str());
  // Everything is written before the panel shows, so no frame shows a mix of two alerts.
  successIcon->SetActive(success);
  failIcon->SetActive(!success);
  line1->text = first;
  line2->text = second;
  GetObject().SetActive(true);
}

void PanelAlert::Show(bool success, const std::string& first, const std::string& second,
                      AlertClosedHandler callback) {
  onHidden = std::move(callback);
  Show(success, first, second);
}

void PanelAlert::Hide() {
  GetObject().SetActive(false);
  if (!onHidden) return;
  // Taken out before it runs, so a follow-up that shows a new alert with its own callback
  // keeps that callback pending.
  AlertClosedHandler followUp = std::move(onHidden);
  onHidden = nullptr;
  followUp();
}

}  // namespace panels
