// Web requests on emscripten_fetch (XMLHttpRequest underneath), answered through each request's
// Reply. Time-outs count in engine time and are checked when the engine polls the service; a
// request that timed out is answered at once, and its late answer, if any, is dropped. A request
// that discards its body leaves it in the browser's XMLHttpRequest, out of the module's memory.
#pragma once

#include <map>
#include <memory>

#include "engine/clock.h"
#include "engine/services.h"

struct emscripten_fetch_t;

namespace web {

class FetchRequests : public engine::WebRequests {
 public:
  explicit FetchRequests(const engine::Clock& clock);
  ~FetchRequests() override;
  FetchRequests(const FetchRequests&) = delete;
  FetchRequests& operator=(const FetchRequests&) = delete;

  void Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) override;
  void Poll() override;
  bool Busy() const override;

  struct Flight;

 private:
  static void OnDone(emscripten_fetch_t* fetch);

  const engine::Clock& clock_;
  std::map<Flight*, std::unique_ptr<Flight>> flights_;
};

}  // namespace web
