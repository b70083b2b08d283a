// Reporting the viewer's skin: the report panel with its reason, the waiting line, and the
// routine that posts the report to the report service and shows how it went.
#include "engine/engine.h"
#include "main_screen/report_body.h"
#include "main_screen/scene_main_manager.h"
#include "panels/panel_alert.h"
#include "panels/panel_waiting.h"

namespace main_screen {

namespace {

constexpr const char* REPORT_PATH = "/api/apps/pebble_wick/v1/skin_reports";
constexpr float REPORT_DELAY = 1;
constexpr float REPORT_TIMEOUT = 5;

}  // namespace

void SceneMainManager::ButtonReportSkinPressed() { panelReportSkin->SetActive(true); }

void SceneMainManager::ButtonClosePanelReportSkinPressed() {
  panelReportSkin->SetActive(false);
  PlayClickSound();
}

void SceneMainManager::ButtonSubmitReportSkinPressed() {
  panelReportSkin->SetActive(false);
  panelWaiting->Show("Reporting #" + std::to_string(currentSkinId));
  StartRoutine(SendSkinReport());
}

engine::Routine SceneMainManager::SendSkinReport() {
  engine::WebRequest request;
  request.method = "POST";
  request.url = GetEngine().GetSettings().reportServiceBase + REPORT_PATH;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = SkinReportBody(currentSkinId, reportReasonsInput->GetText());
  request.timeoutSeconds = REPORT_TIMEOUT;
  request.discardBody = true;  // only the status counts; an answer of any size is dropped

  co_await engine::Wait(REPORT_DELAY);
  engine::Pending<engine::WebResponse> answer;
  GetEngine().GetServices().web->Send(std::move(request), GetEngine().ReplyTo(answer));
  const engine::WebResponse response = co_await answer;
  if (response.IsTransportFailure() || !response.IsSuccessStatus()) {
    panelAlert->Show(false, "Report Failed!", "Please check connection.");
  } else {
    panelAlert->Show(true, "Report Sent!", "Thank you for your feedback.");
    PlaySuccessSound();
  }
  panelWaiting->Hide();
  reportReasonsInput->SetText("");
}

}  // namespace main_screen
