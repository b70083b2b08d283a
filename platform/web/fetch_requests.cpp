#include "platform/web/fetch_requests.h"

#include <emscripten/fetch.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace web {

struct FetchRequests::Flight {
  FetchRequests* owner;  // null once the service is gone: the answer is then dropped
  std::string url;
  double deadline;  // engine time
  float timeout;
  engine::Reply<engine::WebResponse> done;
  bool answered = false;
  // Kept alive for as long as the fetch may read them.
  std::vector<std::string> headerText;
  std::vector<const char*> headers;
  std::string body;
};

FetchRequests::FetchRequests(const engine::Clock& clock) : clock_(clock) {}

FetchRequests::~FetchRequests() {
  // A fetch in flight still calls back: its Flight stays, ownerless, until then.
  for (auto& [raw, flight] : flights_) flight.release()->owner = nullptr;
}

void FetchRequests::Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) {
  auto flight = std::make_unique<Flight>();
  Flight& f = *flight;
  f.owner = this;
  f.url = request.url;
  f.timeout = request.timeoutSeconds;
  f.deadline = request.timeoutSeconds > 0 ? clock_.frameClock + request.timeoutSeconds
                                          : std::numeric_limits<float>::infinity();
  f.done = std::move(done);
  f.body = std::move(request.body);
  for (auto& [name, value] : request.headers) {
    f.headerText.push_back(name);
    f.headerText.push_back(value);
  }
  for (const std::string& text : f.headerText) f.headers.push_back(text.c_str());
  f.headers.push_back(nullptr);
  flights_[&f] = std::move(flight);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strncpy(attr.requestMethod, request.method.c_str(), sizeof(attr.requestMethod) - 1);
  // A discarded body is never copied into the module's memory.
  attr.attributes = request.discardBody ? 0 : EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = f.headers.data();
  attr.requestData = f.body.data();
  attr.requestDataSize = f.body.size();
  attr.userData = &f;
  attr.onsuccess = OnDone;
  attr.onerror = OnDone;
  emscripten_fetch(&attr, f.url.c_str());
}

// Success and failure alike: status 0 means no answer came (refused, offline, or blocked by the
// browser's cross-origin or content-security rules, which a page cannot tell apart).
void FetchRequests::OnDone(emscripten_fetch_t* fetch) {
  Flight* f = static_cast<Flight*>(fetch->userData);
  if (!f->answered && f->owner) {
    engine::WebResponse response;
    response.status = fetch->status;
    if (fetch->status == 0)
      response.transportError = "no answer from " + f->url +
                                " (no connection, refused, or blocked by the browser's "
                                "cross-origin or content-security rules)";
    else if (fetch->data)
      response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    f->done(std::move(response));
  }
  emscripten_fetch_close(fetch);
  if (f->owner)
    f->owner->flights_.erase(f);
  else
    delete f;
}

// A timed-out fetch is left to finish: closing one in flight frees memory its XMLHttpRequest
// still writes to when it ends.
void FetchRequests::Poll() {
  for (auto& [raw, f] : flights_) {
    if (f->answered || clock_.frameClock < f->deadline) continue;
    f->answered = true;
    engine::WebResponse response;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", f->timeout);
    response.transportError = "no answer from " + f->url + " within " + seconds + " s";
    f->done(std::move(response));
  }
}

bool FetchRequests::Busy() const {
  for (const auto& [raw, f] : flights_)
    if (!f->answered) return true;
  return false;
}

}  // namespace web
