// The desktop's source of chance (shuffle and the like): a Mersenne Twister seeded once from the
// operating system, so each run differs.
#pragma once

#include <random>

#include "engine/services.h"

namespace platform_linux {

class SystemRandom : public engine::Random {
 public:
  SystemRandom();
  int Range(int minInclusive, int maxExclusive) override;

 private:
  std::mt19937 generator_;
};

}  // namespace platform_linux
