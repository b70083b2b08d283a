/*
 * Draws whole numbers from one generator, seeded once from the system's random device when the
 * object is constructed.
 */
#include "platform/desktop/system_random.h"

namespace desktop {

SystemRandom::SystemRandom() : generator_(std::random_device{}()) {}

int SystemRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

}  // namespace desktop
