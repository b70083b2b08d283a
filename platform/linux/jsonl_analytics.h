// Analytics on Linux: each event (ads/analytics_event.h: {"name":"app_open","time":3.583}, the
// time on the app's frame clock, virtual in headless runs) appended as one JSON line to a file in
// the data folder (analytics.jsonl). The events logged are also kept for the drive protocol's
// `analytics`, the same objects as the lines.
//
// A line goes to the file in one append; a write that fails takes back what it added, leaves the
// lines before intact and goes to the engine log. A path that is not a regular file (a link, a
// pipe, a device) is refused.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/services.h"

namespace platform_linux {

class JsonlAnalytics : public engine::Analytics {
 public:
  JsonlAnalytics(std::string path, const engine::Clock& clock, engine::Log& log);

  void LogEvent(const std::string& name) override;
  // The events logged since the previous call.
  std::vector<nlohmann::json> TakeNew() { return std::exchange(fresh_, {}); }

 private:
  std::string Append(const std::string& line);

  std::string path_;
  const engine::Clock& clock_;
  engine::Log& log_;
  std::vector<nlohmann::json> fresh_;
};

}  // namespace platform_linux
