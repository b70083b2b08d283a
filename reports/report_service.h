// The service's HTTP side: the app's report path, the moderation pages and the health check, on
// a server it configures for load (no Nagle delay, more threads than connections, long
// keep-alive).
#pragma once

#include <httplib.h>

#include "reports/moderator_password.h"
#include "reports/rate_limiter.h"
#include "reports/report_writer.h"
#include "reports/service_key.h"
#include "reports/settings.h"
#include "reports/store.h"

namespace reports {

constexpr const char* REPORT_PATH = "/api/apps/pebble_wick/v1/skin_reports";
constexpr std::size_t MAX_BODY_BYTES = 4096;

class ReportService {
 public:
  ReportService(const Settings& settings, Store& store, const ServiceKey& key);

  // Routes and configures `server`; it must outlive neither this nor the store.
  void Attach(httplib::Server& server);

 private:
  void Receive(const httplib::Request& request, httplib::Response& response);
  void Preflight(const httplib::Request& request, httplib::Response& response);
  void Moderation(const httplib::Request& request, httplib::Response& response);
  void MarkReviewed(const httplib::Request& request, httplib::Response& response);
  void Export(const httplib::Request& request, httplib::Response& response);
  // The moderator's password hash when the request logs in with it; otherwise answers 401.
  std::optional<std::string> LogIn(const httplib::Request& request, httplib::Response& response);
  // False (and answers 403) when a page of another origin sends the request.
  bool OriginAllowed(const httplib::Request& request, httplib::Response& response);

  const Settings& settings_;
  Store& store_;
  const ServiceKey& key_;
  ReportWriter writer_;
  RateLimiter limiter_;
  PasswordCheck passwords_;
};

}  // namespace reports
