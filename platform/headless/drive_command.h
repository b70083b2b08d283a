// Reading one drive-protocol line.
//  - DriveError: a mistake of the caller; its message becomes {"ok":false,"error":…}
//  - the line split into its command word and whitespace-separated arguments, keeping where
//    each argument starts so a command can take "the rest of the line" (type, screenshot)
//  - strict numbers: the whole argument must be a finite number
//  - the JSON line of an answer, and user input quoted the same way inside messages
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  std::string word;
  std::vector<std::string> args;
  std::vector<size_t> argStarts;  // offsets of args[i] in `line`
  std::string line;

  // The line from argument `i` on, spaces inside kept; "" when there is no such argument.
  std::string RestFrom(size_t i) const;
};

// Drops a trailing "\r" so files written on any system read the same.
CommandLine SplitCommand(std::string_view line);

bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);

// "a, b, c": the `field` of every row of a table, for error texts that list what is allowed.
template <class Rows, class Field>
std::string ListOf(const Rows& rows, Field field) {
  std::string list;
  for (const auto& row : rows) {
    if (!list.empty()) list += ", ";
    list += std::invoke(field, row);
  }
  return list;
}

// One JSON value on one line; bad UTF-8 in strings comes out as U+FFFD instead of failing.
std::string JsonLine(const nlohmann::json& value);

// The text as a JSON string ("\"text\"", control characters escaped, bad UTF-8 as U+FFFD), for
// naming user input inside messages.
std::string Quoted(std::string_view text);

}  // namespace headless
