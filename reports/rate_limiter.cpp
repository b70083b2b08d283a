#include "reports/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace reports {
namespace {
// Past this many clients, those whose buckets have refilled are dropped: a full bucket is what
// an unknown client gets anyway.
constexpr std::size_t SWEEP_AT = 100000;
}  // namespace

RateLimiter::RateLimiter(int perMinute, int burst)
    : perSecond_(perMinute / 60.0), burst_(std::max(burst, 1)) {}

int RateLimiter::Take(const std::string& client, Clock::time_point now) {
  if (perSecond_ <= 0) return 0;
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= SWEEP_AT) Forget(now);
  auto [it, added] = buckets_.try_emplace(client, Bucket{burst_, now});
  Bucket& bucket = it->second;
  double elapsed = std::chrono::duration<double>(now - bucket.at).count();
  bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perSecond_);
  bucket.at = now;
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return 0;
  }
  return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / perSecond_)));
}

void RateLimiter::Forget(Clock::time_point now) {
  std::erase_if(buckets_, [&](const auto& entry) {
    double elapsed = std::chrono::duration<double>(now - entry.second.at).count();
    return entry.second.tokens + elapsed * perSecond_ >= burst_;
  });
}

}  // namespace reports
