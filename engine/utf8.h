// UTF-8 decoding for text that is drawn or typed: strings come from users and files, so
// malformed bytes must still draw as something (U+FFFD) and never stop the text.
#pragma once

#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The code point that starts at byte `at`, moving `at` past it (at least one byte).
char32_t NextCodePoint(std::string_view text, size_t& at);

}  // namespace engine
