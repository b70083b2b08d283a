/*
 * Answers whether one pixel of a small emblem or number is set, reading string bitmaps in which
 * 'X' means set. Coordinates outside a glyph read as unset, so a caller can scan a whole face
 * without clipping first.
 */
#include "tools/skingen/glyphs.h"

#include <array>

namespace skingen {
namespace {

using Glyph3x3 = std::array<const char*, 3>;
using Glyph3x5 = std::array<const char*, 5>;

// Indexed by the numeric value of Emblem, so a row's position decides which emblem it draws.
constexpr std::array<Glyph3x3, 6> EMBLEMS{{
    {"X.X", "XXX", ".X."},  // heart
    {"X.X", ".X.", "X.X"},  // sparkle
    {".X.", "X.X", ".X."},  // diamond
    {".X.", "XXX", ".X."},  // cross
    {".XX", ".X.", "XX."},  // bolt
    {"XXX", "X.X", "XXX"},  // circle
}};

constexpr std::array<Glyph3x5, 10> DIGITS{{
    {"XXX", "X.X", "X.X", "X.X", "XXX"},
    {".X.", "XX.", ".X.", ".X.", "XXX"},
    {"XXX", "..X", "XXX", "X..", "XXX"},
    {"XXX", "..X", ".XX", "..X", "XXX"},
    {"X.X", "X.X", "XXX", "..X", "..X"},
    {"XXX", "X..", "XXX", "..X", "XXX"},
    {"XXX", "X..", "XXX", "X.X", "XXX"},
    {"XXX", "..X", ".X.", ".X.", ".X."},
    {"XXX", "X.X", "XXX", "X.X", "XXX"},
    {"XXX", "X.X", "XXX", "..X", "XXX"},
}};

}  // namespace

bool EmblemPixel(Emblem emblem, int x, int y) {
  if (x < 0 || y < 0 || x > 2 || y > 2) return false;
  return EMBLEMS[static_cast<size_t>(emblem)][static_cast<size_t>(y)][x] == 'X';
}

bool DigitPixel(int digit, int x, int y) {
  if (x < 0 || y < 0 || x > 2 || y > 4) return false;
  // The remainder drops higher digits. The digit must not be negative, or the cast would turn it
  // into a huge index.
  return DIGITS[static_cast<size_t>(digit % 10)][static_cast<size_t>(y)][x] == 'X';
}

bool NumberPixel(int number, int x, int y, int top) {
  const int row = y - top;
  if (number < 10) return DigitPixel(number, x - 3, row);
  // Columns 0-2 and 5-7: the two-column gap keeps the pair centred on an 8-wide face.
  if (x <= 3) return DigitPixel(number / 10, x, row);
  // For 27, x = 6 reads column 1 of the 7, while x = 3 and x = 4 fall outside both digits and stay
  // unset.
  return DigitPixel(number % 10, x - 5, row);
}

}  // namespace skingen
