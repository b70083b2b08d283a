// One analytics event as every front end keeps it: {"name":"app_open","time":3.583}, where
// "time" is the app's own frame clock (seconds since its first frame, as of the frame that logged
// the event) to the millisecond. The desktop appends it to analytics.jsonl, the page keeps it in
// localStorage, and the drive protocol's `analytics` lists the same objects.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/clock.h"

namespace ads {

inline nlohmann::json AnalyticsEvent(const std::string& name, const engine::Clock& clock) {
  const double time = std::round(clock.frameClock * 1000) / 1000;
  return {{"name", name}, {"time", time}};
}

}  // namespace ads
