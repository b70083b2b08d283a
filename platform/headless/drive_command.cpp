// Splitting and number parsing for drive commands (see drive_command.h).
#include "platform/headless/drive_command.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace headless {

static bool IsSpace(char c) { return c == ' ' || c == '\t'; }

CommandLine SplitCommand(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  CommandLine cmd;
  cmd.line = std::string(line);
  size_t i = 0;
  bool first = true;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    // Only blanks were left; going on would add an empty argument for them.
    if (i == line.size()) break;
    size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    std::string token(line.substr(start, i - start));
    if (first) {
      cmd.word = std::move(token);
      first = false;
    } else {
      cmd.args.push_back(std::move(token));
      // Offsets count from the start of cmd.line. "type box  hello world" stores 5, 10 and 16, so
      // RestFrom(1) is "hello world".
      cmd.argStarts.push_back(start);
    }
  }
  return cmd;
}

std::string CommandLine::RestFrom(size_t i) const {
  return i < argStarts.size() ? line.substr(argStarts[i]) : std::string();
}

bool ParseInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character that does not fit, so "12x" ends early and is refused.
  // `out` may have been written by then (12 here), so callers use it only after true.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(std::string_view text, float& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also reads "inf" and "nan", which the finite test turns away.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
         std::isfinite(out);
}

std::string JsonLine(const nlohmann::json& value) {
  // Indent -1 keeps the value on one line; line breaks inside strings come out escaped.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Quoted(std::string_view text) { return JsonLine(std::string(text)); }

}  // namespace headless
