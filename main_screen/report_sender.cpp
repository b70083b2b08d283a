/*
 * Turns a skin id and a typed reason into one POST, and the service's answer into a single yes or
 * no. Attach has to come first, since the routine takes both the settings and the web service from
 * the engine.
 */
#include "main_screen/report_sender.h"

#include "engine/engine.h"
#include "main_screen/report_body.h"

namespace main_screen {

engine::WebRequest ReportSender::Request(const engine::Settings& settings, int skinId,
                                         const std::string& reason) {
  engine::WebRequest request;
  request.method = "POST";
  request.url = settings.reportServiceBase + REPORT_PATH;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = SkinReportBody(skinId, reason);
  request.timeoutSeconds = TIMEOUT;
  request.discardBody = true;  // only the status counts; an answer of any size is dropped
  return request;
}

engine::Routine ReportSender::SendSkinReport(int skinId, std::string reason,
                                             std::function<void(bool taken)> answered) {
  engine::WebRequest request = Request(engine_->GetSettings(), skinId, reason);
  co_await engine::Wait(DELAY);
  engine::Pending<engine::WebResponse> answer;
  engine_->GetServices().web->Send(std::move(request), engine_->ReplyTo(answer));
  const engine::WebResponse response = co_await answer;
  // A request that never got through and an answer such as 404 both give false; the caller is not
  // told which.
  answered(!response.IsTransportFailure() && response.IsSuccessStatus());
}

}  // namespace main_screen
