#pragma once

#include "tools/skingen/look.h"

namespace skingen {

// Tiny bitmaps for chest emblems (3x3) and jersey numbers (3x5 digits).
bool EmblemPixel(Emblem emblem, int x, int y);
bool DigitPixel(int digit, int x, int y);
// A one- or two-digit number centred in an 8-wide face, starting at row `top`.
bool NumberPixel(int number, int x, int y, int top);

}  // namespace skingen
