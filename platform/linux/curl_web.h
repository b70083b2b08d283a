// Web requests on libcurl's multi interface, driven from Poll() once a frame: no threads.
//  - each request answers once through its Reply: the status (any status is an answer), or a
//    transport failure with curl's reason (refused, TLS, no answer within the time-out)
//  - time-outs count in engine time, read from the engine's clock at each Poll, so a virtual
//    clock drives them as a real one does
//  - HTTP and HTTPS only, TLS certificates and host names verified, redirects not followed
//  - a body the caller drops (discardBody) is read and thrown away as it arrives
//  - `networkWaitMs`: how long a Poll may wait for the network while a request is in flight; a
//    virtual-clock front end gives it time between frames, a real-time one waits 0
#pragma once

#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/services.h"

namespace platform_linux {

class CurlWebRequests : public engine::WebRequests {
 public:
  CurlWebRequests(const engine::Clock& clock, engine::Log& log, int networkWaitMs = 0);
  ~CurlWebRequests() override;
  CurlWebRequests(const CurlWebRequests&) = delete;
  CurlWebRequests& operator=(const CurlWebRequests&) = delete;

  void Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) override;
  void Poll() override;
  bool Busy() const override { return !flights_.empty(); }

  struct Flight;

 private:
  void Finish(Flight& flight, engine::WebResponse response);
  void Fail(Flight& flight, const std::string& why);

  const engine::Clock& clock_;
  engine::Log& log_;
  int networkWaitMs_;
  void* multi_;  // CURLM*, kept out of this header
  std::vector<std::unique_ptr<Flight>> flights_;
};

}  // namespace platform_linux
