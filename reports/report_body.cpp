/*
 * Turns a posted body into a Report or into the message that says why it was refused.
 * CheckReportBody parses the whole text first, then tests shape, repeated keys, unknown keys and
 * each value in turn, so the first failing test decides the message. IsJsonContentType is a
 * separate test on the header that needs no body.
 */
#include "reports/report_body.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

namespace reports {
namespace {

using nlohmann::json;

// Continuation bytes have the form 10xxxxxx: the two bytes C3 A9 count as one, because A9 & C0 is
// 80.
std::size_t CodePoints(const std::string& utf8) {
  // The parser has already refused invalid UTF-8, so counting lead bytes counts code points.
  return std::count_if(utf8.begin(), utf8.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

BodyCheck Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

BodyCheck CheckReportBody(std::string_view body) {
  // The library keeps the last of repeated keys; a body that repeats one is ambiguous, so the
  // top-level keys are collected as they are read.
  std::set<std::string> keys;
  bool repeated = false;
  json::parser_callback_t seeKey = [&](int depth, json::parse_event_t event, json& parsed) {
    // Keys of the outer object arrive at depth 1 and those of nested values deeper, so only the
    // former are compared. A failed insert means the key was there already.
    if (depth == 1 && event == json::parse_event_t::key && !keys.insert(parsed).second)
      repeated = true;
    return true;
  };
  json parsed;
  try {
    parsed = json::parse(body.begin(), body.end(), seeKey);
  } catch (const json::parse_error&) {
    return Refuse("the body is not valid JSON in UTF-8");
  } catch (const json::out_of_range&) {  // a number beyond a double, such as 1E400
    return Refuse("the body holds a number too large to read");
  }
  if (!parsed.is_object()) return Refuse("the body must be a JSON object");
  if (repeated) return Refuse("the body repeats a key");
  for (const auto& [key, value] : parsed.items()) {
    if (key != "action" && key != "skin_id" && key != "reason")
      return Refuse("unknown key \"" + key + "\" (only action, skin_id and reason are allowed)");
  }
  if (!parsed.contains("action") || parsed["action"] != "report_skin")
    return Refuse("\"action\" must be \"report_skin\"");
  // A missing key becomes a null value, which fails the type test below; the const reference keeps
  // that temporary alive.
  const json& id = parsed.contains("skin_id") ? parsed["skin_id"] : json();
  // 5.0 and "5" are not integers to the library. An unsigned value above the int64 range turns
  // negative in the conversion, so it is refused too.
  if (!id.is_number_integer() || id.get<std::int64_t>() < 0 ||
      id.get<std::int64_t>() > LAST_SKIN_ID)
    return Refuse("\"skin_id\" must be an integer from 0 to " + std::to_string(LAST_SKIN_ID));
  const json& reason = parsed.contains("reason") ? parsed["reason"] : json();
  if (!reason.is_string()) return Refuse("\"reason\" must be a string");
  std::string text = reason.get<std::string>();
  if (CodePoints(text) > MAX_REASON_CODE_POINTS)
    return Refuse("\"reason\" is longer than " + std::to_string(MAX_REASON_CODE_POINTS) +
                  " characters");
  return {Report{static_cast<int>(id.get<std::int64_t>()), std::move(text)}, ""};
}

bool IsJsonContentType(std::string_view contentType) {
  // Without a semicolon, find gives npos and substr keeps the whole header.
  std::string_view type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back())))
    type.remove_suffix(1);
  while (!type.empty() && std::isspace(static_cast<unsigned char>(type.front())))
    type.remove_prefix(1);
  constexpr std::string_view JSON = "application/json";
  return type.size() == JSON.size() &&
         std::equal(type.begin(), type.end(), JSON.begin(), [](char a, char b) {
           // Only the header's side is lowered, so JSON above must stay in lower case.
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace reports
