// Pixel and widget colours.
#pragma once

#include <cstdint>

namespace engine {

// One 8-bit RGBA pixel, as images store them.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

// A widget or material colour, each channel in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace engine
