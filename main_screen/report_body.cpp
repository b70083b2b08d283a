#include "main_screen/report_body.h"

#include <nlohmann/json.hpp>

namespace main_screen {

namespace {

using nlohmann::json;

// The JSON library writes each invalid sequence as U+FFFD when told to replace; reading its
// output back gives the repaired text.
std::string ValidUtf8(std::string_view text) {
  const std::string quoted =
      json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
  return json::parse(quoted).get<std::string>();
}

// The first `limit` code points of valid UTF-8.
std::string FirstCodePoints(std::string text, size_t limit) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && seen++ == limit) {
      text.resize(i);
      break;
    }
  }
  return text;
}

}  // namespace

std::string SkinReportBody(int skinId, std::string_view reason) {
  nlohmann::ordered_json body;
  body["action"] = "report_skin";
  body["skin_id"] = skinId;
  body["reason"] = FirstCodePoints(ValidUtf8(reason), MAX_REASON_CODE_POINTS);
  return body.dump();
}

}  // namespace main_screen
