// The page's source of chance: a Mersenne Twister seeded once from the browser's
// crypto.getRandomValues (std::random_device on Emscripten), so each visit differs.
#pragma once

#include <random>

#include "engine/services.h"

namespace web {

class WebRandom : public engine::Random {
 public:
  WebRandom() : generator_(std::random_device{}()) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace web
