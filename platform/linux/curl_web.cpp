/*
 * Runs web requests as curl transfers that advance only while Poll is called. Send wraps each
 * request in a Flight and attaches it to the shared multi handle; Poll moves the transfers on,
 * answers the completed ones, then the timed-out ones, and erases finished flights last. Both
 * outcomes pass through Finish, which detaches the transfer before it calls the reply.
 */
#include "platform/linux/curl_web.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>

namespace platform_linux {

struct CurlWebRequests::Flight {
  engine::WebRequest request;
  engine::Reply<engine::WebResponse> done;
  // Engine seconds at Send: started at 10 with a 30 second time-out, a flight fails at the first
  // Poll where the clock reads 40 or more; a time-out of 0 sets no limit.
  double startedAt = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  bool finished = false;

  // curl keeps a pointer to the header list, not a copy, so the list must last as long as the
  // transfer. Both calls accept null.
  ~Flight() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
  }
};

namespace {

// Reports the full size even for a dropped body: a smaller count would make curl abort the
// transfer with a write error.
size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* flight = static_cast<CurlWebRequests::Flight*>(user);
  if (!flight->request.discardBody) flight->body.append(data, size * count);
  return size * count;
}

std::string TimeoutText(float seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "no answer within %g s", seconds);
  return text;
}

// Sets up the transfer; "" or what curl refused.
std::string Configure(CurlWebRequests::Flight& f) {
  CURL* e = f.easy;
  const engine::WebRequest& r = f.request;
  for (const auto& [name, value] : r.headers)
    f.headers = curl_slist_append(f.headers, (name + ": " + value).c_str());
  // A large body would otherwise wait a second for a "100 Continue" that few servers send.
  f.headers = curl_slist_append(f.headers, "Expect:");
  CURLcode c = CURLE_OK;
  // The first refused option sticks in c and later ones are skipped, so the returned text is about
  // that first failure.
  auto set = [&](CURLoption option, auto value) {
    if (c == CURLE_OK) c = curl_easy_setopt(e, option, value);
  };
  set(CURLOPT_URL, r.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_HTTPHEADER, f.headers);
  set(CURLOPT_WRITEFUNCTION, OnData);
  set(CURLOPT_WRITEDATA, &f);
  set(CURLOPT_ERRORBUFFER, f.error);
  set(CURLOPT_PRIVATE, &f);
  // The size goes in before the copy because curl copies that many bytes; without it the body
  // would end at its first zero byte.
  if (r.method != "GET") {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    if (r.method != "POST") set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
  }
  return c == CURLE_OK ? "" : curl_easy_strerror(c);
}

}  // namespace

CurlWebRequests::CurlWebRequests(const engine::Clock& clock, engine::Log& log, int networkWaitMs)
    : clock_(clock), log_(log), networkWaitMs_(networkWaitMs) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlWebRequests::~CurlWebRequests() {
  for (auto& f : flights_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), f->easy);
  flights_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

void CurlWebRequests::Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) {
  // On the heap because curl holds raw pointers to the flight, which must stay valid when flights_
  // grows.
  auto flight = std::make_unique<Flight>();
  flight->request = std::move(request);
  flight->done = std::move(done);
  flight->startedAt = clock_.frameClock;
  flight->easy = curl_easy_init();
  std::string error = flight->easy ? Configure(*flight) : "curl could not make a transfer";
  if (error.empty() && curl_multi_add_handle(static_cast<CURLM*>(multi_), flight->easy) != CURLM_OK)
    error = "curl could not start the transfer";
  flights_.push_back(std::move(flight));
  // Setup failures reply before Send returns; the finished flight stays listed, and Busy stays
  // true, until the next Poll.
  if (!error.empty()) Fail(*flights_.back(), error);
}

void CurlWebRequests::Poll() {
  // curl_multi_poll would sit out the whole wait even with no transfers.
  if (flights_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  if (networkWaitMs_ > 0) curl_multi_poll(multi, nullptr, 0, networkWaitMs_, nullptr);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Flight* flight = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &flight);
    if (message->data.result != CURLE_OK) {
      const std::string detail = flight->error[0] ? flight->error : "";
      // The message does not outlive the handle's removal in Finish, so its result is turned into
      // text first.
      Fail(*flight, curl_easy_strerror(message->data.result) +
                        (detail.empty() ? "" : std::string(" (") + detail + ")"));
      continue;
    }
    engine::WebResponse response;
    curl_easy_getinfo(flight->easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(flight->body);
    Finish(*flight, std::move(response));
  }
  // An answer that came in this very poll wins over its time-out.
  for (auto& f : flights_)
    if (!f->finished && f->request.timeoutSeconds > 0 &&
        clock_.frameClock - f->startedAt >= f->request.timeoutSeconds)
      Fail(*f, TimeoutText(f->request.timeoutSeconds));
  std::erase_if(flights_, [](const std::unique_ptr<Flight>& f) { return f->finished; });
}

void CurlWebRequests::Finish(Flight& flight, engine::WebResponse response) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), flight.easy);
  flight.finished = true;
  flight.done(std::move(response));
}

void CurlWebRequests::Fail(Flight& flight, const std::string& why) {
  log_.Write("web request " + flight.request.method + " " + flight.request.url + " failed: " + why);
  engine::WebResponse response;
  response.transportError = why;
  Finish(flight, std::move(response));
}

}  // namespace platform_linux
