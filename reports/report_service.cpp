/*
 * Connects the HTTP routes to the store, the rate limiter and the group writer. A report passes
 * the origin, content type, rate and body checks in that order, then waits in the writer until its
 * transaction has ended. The moderation routes each log in first and then read or change the store
 * directly. The password hash that LogIn returns also binds the form token, which ties the page
 * that Moderation renders to the post that MarkReviewed accepts. What a handler throws ends in the
 * exception handler that Attach sets.
 */
#include "reports/report_service.h"

#include <sodium.h>

#include <chrono>
#include <iostream>

#include <nlohmann/json.hpp>

#include "reports/client_address.h"
#include "reports/moderation_page.h"
#include "reports/report_body.h"
#include "reports/secret_files.h"

namespace reports {
namespace {

// One page view costs up to 201 store calls: one for the skins and one for the reasons of each
// skin shown.
constexpr int SKINS_SHOWN = 200;
constexpr int REASONS_SHOWN = 20;

// Wall-clock time, since the value is stored and must mean the same after a restart; the rate
// limiter uses the steady clock instead.
std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// An empty error means success and gives {"ok":true}; otherwise the text is added under "error".
void AnswerJson(httplib::Response& response, int status, const std::string& error = "") {
  response.status = status;
  nlohmann::json body = {{"ok", error.empty()}};
  if (!error.empty()) body["error"] = error;
  response.set_content(body.dump(), "application/json");
}

void AnswerText(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text + "\n", "text/plain; charset=utf-8");
}

// The moderation pages are private and never framed, cached or shown with scripts.
void PrivatePage(httplib::Response& response, const std::string& imageOrigin) {
  response.set_header("Cache-Control", "no-store");
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; style-src 'unsafe-inline'; img-src " + imageOrigin +
                          "; form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
  response.set_header("X-Frame-Options", "DENY");
  response.set_header("Referrer-Policy", "no-referrer");
}

std::string OriginOf(const std::string& address) {
  std::size_t start = address.find("://");
  if (start == std::string::npos) return "'none'";
  std::size_t end = address.find('/', start + 3);
  return address.substr(0, end);
}

// Accepts digits only, so signs and spaces are refused. Eighteen digits always fit in 64 bits, so
// stoll cannot overflow here.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoll(text);
}

}  // namespace

// Settings, store and key are held by reference and must outlive this object. The store is needed
// up to the end of destruction, because the writer's destructor still commits what is queued.
ReportService::ReportService(const Settings& settings, Store& store, const ServiceKey& key)
    : settings_(settings),
      store_(store),
      key_(key),
      writer_(store),
      limiter_(settings.ratePerMinute, settings.burst),
      passwords_(key) {}

void ReportService::Attach(httplib::Server& server) {
  server.set_tcp_nodelay(true);
  int threads = settings_.threads;
  // The server takes ownership of the pool. A kept-alive connection holds its pool thread while it
  // is open, so the thread count limits how many clients are served at once.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.set_keep_alive_max_count(100000);
  // Applies to every route, the moderation form included. The server answers a larger body with a
  // bare 413, which the error handler below fills in.
  server.set_payload_max_length(MAX_BODY_BYTES);
  server.set_default_headers({{"X-Content-Type-Options", "nosniff"}});
  // Reached when the store fails or a secret file cannot be read, among others. The detail goes to
  // the log only; the client gets a general message.
  server.set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        std::string what = "unknown error";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        std::cerr << "pebblewick-reports: " << request.method << " " << request.path
                  << " failed: " << what << std::endl;
        AnswerJson(response, 500, "the service could not do that now; try again later");
      });
  // The server calls this for every error status, also those the handlers set themselves, so the
  // empty-body tests keep it from overwriting their messages.
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty() && response.status == 413)
      AnswerJson(response, 413, "a report is at most " + std::to_string(MAX_BODY_BYTES) + " bytes");
    else if (response.body.empty() && response.status == 404)
      AnswerText(response, 404, "nothing here");
  });
  // Wraps a member function as a route handler. The wrapper holds this, so the service must live
  // as long as the server handles requests.
  auto bind = [this](auto method) {
    return
        [this, method](const httplib::Request& q, httplib::Response& a) { (this->*method)(q, a); };
  };
  server.Post(REPORT_PATH, bind(&ReportService::Receive));
  server.Options(REPORT_PATH, bind(&ReportService::Preflight));
  server.Get("/moderation", bind(&ReportService::Moderation));
  server.Post("/moderation/reviewed", bind(&ReportService::MarkReviewed));
  server.Get("/moderation/export.csv", bind(&ReportService::Export));
  server.Get("/healthz", [this](const httplib::Request&, httplib::Response& response) {
    if (store_.Healthy())
      AnswerText(response, 200, "ok");
    else
      AnswerText(response, 503, "the database cannot be reached");
  });
}

bool ReportService::OriginAllowed(const httplib::Request& request, httplib::Response& response) {
  if (!request.has_header("Origin")) return true;  // not sent by a page: the desktop app
  std::string origin = request.get_header_value("Origin");
  // With no origin configured, every request that carries an Origin header is refused.
  if (!settings_.allowedOrigin.empty() && origin == settings_.allowedOrigin) {
    // Set before the later checks, so the page can also read a 400, 415 or 429 answer.
    response.set_header("Access-Control-Allow-Origin", origin);
    response.set_header("Vary", "Origin");
    return true;
  }
  AnswerJson(response, 403, "pages of this origin may not send reports");
  return false;
}

// Browsers ask this before a cross-origin post of JSON. They may reuse the answer for up to 86400
// seconds, one day, though a browser may cap it lower.
void ReportService::Preflight(const httplib::Request& request, httplib::Response& response) {
  if (!OriginAllowed(request, response)) return;
  response.status = 204;
  response.set_header("Access-Control-Allow-Methods", "POST");
  response.set_header("Access-Control-Allow-Headers", "Content-Type");
  response.set_header("Access-Control-Max-Age", "86400");
}

void ReportService::Receive(const httplib::Request& request, httplib::Response& response) {
  if (!OriginAllowed(request, response)) return;
  if (!IsJsonContentType(request.get_header_value("Content-Type")))
    return AnswerJson(response, 415, "a report is sent as application/json");
  // The keyed hash stands in for the address from here on, both as the limiter's bucket key and in
  // the stored row.
  std::string client = key_.ClientHash(ClientAddress(
      request.remote_addr, request.get_header_value("X-Forwarded-For"), settings_.trustedProxies));
  // Comes before the body is parsed, so a malformed report uses up one of the client's tokens as
  // well.
  if (int wait = limiter_.Take(client, RateLimiter::Clock::now())) {
    response.set_header("Retry-After", std::to_string(wait));
    return AnswerJson(response, 429, "too many reports from this address; try again later");
  }
  BodyCheck check = CheckReportBody(request.body);
  if (!check.report) return AnswerJson(response, 400, check.error);
  // Blocks until the transaction with this report has ended. A failed one throws, so 201 is sent
  // only for a committed report.
  writer_.Write({NowMs(), check.report->skinId, std::move(check.report->reason), client});
  AnswerJson(response, 201);
}

std::optional<std::string> ReportService::LogIn(const httplib::Request& request,
                                                httplib::Response& response) {
  // Read anew at each login, so a changed password counts from the next request without a restart.
  std::optional<std::string> hash = ReadSecretFile(settings_.dataDir, PASSWORD_FILE);
  auto refuse = [&](const std::string& why) -> std::optional<std::string> {
    response.set_header("WWW-Authenticate",
                        "Basic realm=\"Pebblewick moderation\", charset=\"UTF-8\"");
    AnswerText(response, 401, why);
    return std::nullopt;
  };
  if (!hash || hash->empty())
    return refuse(
        "No moderator password is set: run pebblewick-reports passwd --data-dir "
        "DIR on the server.");
  while (!hash->empty() && (hash->back() == '\n' || hash->back() == '\r')) hash->pop_back();
  std::string header = request.get_header_value("Authorization");
  constexpr std::string_view BASIC = "Basic ";
  if (!header.starts_with(BASIC)) return refuse("Log in as moderator.");
  std::string encoded = header.substr(BASIC.size());
  // Base64 decodes to fewer bytes than it has characters, so a buffer of the encoded length is
  // enough; it is cut to the real length afterwards.
  std::string decoded(encoded.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(),
                        encoded.data(), encoded.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return refuse("Log in as moderator.");
  decoded.resize(length);
  // The colon belongs to the prefix, so everything after the first colon is the password, which
  // may hold colons itself.
  constexpr std::string_view USER = "moderator:";
  if (!decoded.starts_with(USER) || !passwords_.Matches(*hash, decoded.substr(USER.size())))
    return refuse("Wrong user or password.");
  return hash;
}

void ReportService::Moderation(const httplib::Request& request, httplib::Response& response) {
  std::optional<std::string> login = LogIn(request, response);
  if (!login) return;
  PageContent page;
  page.skinFileHostBase = settings_.skinFileHostBase;
  page.formToken = key_.FormToken(*login, NowMs() / 1000);
  // Set by the redirect from MarkReviewed. Only a parsed number gets into the notice, never the
  // raw parameter.
  if (auto skin = WholeNumber(request.get_param_value("reviewed")))
    page.notice = "Skin " + std::to_string(*skin) + " is marked reviewed.";
  for (const OpenSkin& skin : store_.OpenSkins(SKINS_SHOWN))
    page.skins.push_back({skin, store_.OpenReportsOf(skin.skinId, REASONS_SHOWN)});
  PrivatePage(response, OriginOf(settings_.skinFileHostBase));
  response.set_content(RenderModerationPage(page), "text/html; charset=utf-8");
}

void ReportService::MarkReviewed(const httplib::Request& request, httplib::Response& response) {
  std::optional<std::string> login = LogIn(request, response);
  if (!login) return;
  PrivatePage(response, "'none'");
  // Browsers attach Basic credentials to posts from other sites too, so the login alone does not
  // show that the form came from the moderation page. A changed password hash also voids earlier
  // tokens.
  if (!key_.CheckFormToken(request.get_param_value("token"), *login, NowMs() / 1000))
    return AnswerText(response, 403,
                      "This form has expired or did not come from the moderation page: open "
                      "/moderation again and repeat.");
  auto skin = WholeNumber(request.get_param_value("skin_id"));
  auto last = WholeNumber(request.get_param_value("last_id"));
  // The upper bound must be tested before the cast to int below.
  if (!skin || !last || *skin > LAST_SKIN_ID)
    return AnswerText(response, 400, "skin_id and last_id must be whole numbers");
  // Reports newer than last_id stay open: with last_id 40, a report 41 that arrived meanwhile is
  // still shown.
  store_.MarkReviewed(static_cast<int>(*skin), *last, NowMs());
  // 303 makes the browser fetch the page with GET, so a reload does not repeat the post.
  response.set_redirect("/moderation?reviewed=" + std::to_string(*skin), 303);
}

void ReportService::Export(const httplib::Request& request, httplib::Response& response) {
  if (!LogIn(request, response)) return;
  std::string csv(CSV_HEADER);
  // The whole file is built in memory before any header is set, so a store failure midway gives a
  // plain 500 and not a cut-off download.
  store_.ForEachReport([&](const StoredReport& report) { csv += CsvRecord(report); });
  PrivatePage(response, "'none'");
  response.set_header("Content-Disposition", "attachment; filename=\"pebblewick-reports.csv\"");
  response.set_content(csv, "text/csv; charset=utf-8");
}

}  // namespace reports
