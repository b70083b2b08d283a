// A skin report on its way to the report service: posted as JSON (report_body.h) to REPORT_PATH
// under the settings' report service base, DELAY seconds after the submit, with a TIMEOUT-second
// limit and the answer's body dropped (only the status counts); taken when the service answers
// with a 2xx status.
#pragma once

#include <functional>
#include <string>

#include "engine/routine.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace engine {
class Engine;
}  // namespace engine

namespace main_screen {

class ReportSender {
 public:
  static constexpr const char* REPORT_PATH = "/api/apps/pebble_wick/v1/skin_reports";
  static constexpr float DELAY = 1;
  static constexpr float TIMEOUT = 5;

  void Attach(engine::Engine& engine) { engine_ = &engine; }

  static engine::WebRequest Request(const engine::Settings& settings, int skinId,
                                    const std::string& reason);
  // The routine, not yet started, that reports skin `skinId` for `reason` and then hands
  // `answered` whether the service took the report.
  engine::Routine SendSkinReport(int skinId, std::string reason,
                                 std::function<void(bool taken)> answered);

 private:
  engine::Engine* engine_ = nullptr;
};

}  // namespace main_screen
