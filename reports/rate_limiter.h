// Reports a client may send: a bucket per client that holds `burst` reports and refills at
// `perMinute`. Kept in this instance's memory, so several instances each allow that much.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace reports {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // perMinute = 0 lets everything through.
  RateLimiter(int perMinute, int burst);

  // 0 when the client may send now (and that report is counted), else the whole seconds until
  // it may send again.
  int Take(const std::string& client, Clock::time_point now);

 private:
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  void Forget(Clock::time_point now);

  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace reports
