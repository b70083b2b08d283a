// Reporting the viewer's skin: the report panel with its reason, the waiting line while the
// report is on its way (report_sender.h), and the alert that says how it went.
#include "engine/engine.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"
#include "panels/panel_waiting.h"

namespace main_screen {

void SceneMainManager::ButtonReportSkinPressed() { panelReportSkin->SetActive(true); }

void SceneMainManager::ButtonClosePanelReportSkinPressed() {
  panelReportSkin->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonSubmitReportSkinPressed() {
  panelReportSkin->SetActive(false);
  panelWaiting->Show("Reporting #" + std::to_string(currentSkinId));
  StartRoutine(reportSender.SendSkinReport(currentSkinId, reportReasonsInput->GetText(),
                                           [this](bool taken) { OnReportAnswered(taken); }));
}

void SceneMainManager::OnReportAnswered(bool taken) {
  if (taken) {
    panelAlert->Show(true, "Report Sent!", "Thank you for your feedback.");
    PlaySuccessSound();
  } else {
    panelAlert->Show(false, "Report Failed!", "Please check connection.");
  }
  panelWaiting->Hide();
  reportReasonsInput->SetText("");
}

}  // namespace main_screen
