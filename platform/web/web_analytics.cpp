#include "platform/web/web_analytics.h"

#include <emscripten.h>

#include "ads/analytics_event.h"

namespace web {

namespace {

// A stored list that is not an array (damaged, or written by someone else) starts again.
// JavaScript below: clang-format would break its operators (!==).
// clang-format off
EM_JS(void, PwAnalyticsEvent, (const char* line, int kept), {
  var text = UTF8ToString(line);
  console.log('[analytics] ' + text);
  try {
    var key = 'pebblewick-analytics';
    var list = [];
    try {
      list = JSON.parse(localStorage.getItem(key) || '[]');
    } catch (e) {
    }
    if (!Array.isArray(list)) list = [];
    list.push(JSON.parse(text));
    localStorage.setItem(key, JSON.stringify(list.slice(-kept)));
  } catch (e) {
  }
});
// clang-format on

}  // namespace

void WebAnalytics::LogEvent(const std::string& name) {
  PwAnalyticsEvent(ads::AnalyticsEvent(name, clock_).dump().c_str(), KEPT);
}

}  // namespace web
