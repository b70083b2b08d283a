/*
 * Draws uniform integers from a half-open range; an empty range gives its lower bound without a
 * draw.
 */
#include "platform/linux/system_random.h"

namespace platform_linux {

SystemRandom::SystemRandom() : generator_(std::random_device{}()) {}

int SystemRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

}  // namespace platform_linux
