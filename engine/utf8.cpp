// NextCodePoint: 1–4 byte sequences; overlong forms, surrogates, values past U+10FFFF and cut
// sequences give a U+FFFD and decoding resumes at the following byte.
#include "engine/utf8.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& at) {
  unsigned char lead = static_cast<unsigned char>(text[at]);
  ++at;
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return REPLACEMENT_CHARACTER;
  char32_t value = lead & (0x3F >> extra);
  size_t end = at + extra;
  if (end > text.size()) return REPLACEMENT_CHARACTER;
  for (size_t i = at; i < end; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(c)) return REPLACEMENT_CHARACTER;
    value = (value << 6) | (c & 0x3F);
  }
  constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
  if (value < SMALLEST[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return REPLACEMENT_CHARACTER;
  at = end;
  return value;
}

}  // namespace engine
