// Analytics in the page: each event (ads/analytics_event.h: {"name":…,"time":…}) written to the
// console as one line, "[analytics] {…}", and kept in localStorage under "pebblewick-analytics"
// (outside the preferences' "pebblewick." keys), a JSON array of the newest KEPT events, so the
// log can never crowd the preferences out of the origin's storage.
#pragma once

#include "engine/clock.h"
#include "engine/services.h"

namespace web {

class WebAnalytics : public engine::Analytics {
 public:
  static constexpr int KEPT = 500;

  explicit WebAnalytics(const engine::Clock& clock) : clock_(clock) {}
  void LogEvent(const std::string& name) override;

 private:
  const engine::Clock& clock_;
};

}  // namespace web
