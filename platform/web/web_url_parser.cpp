/*
 * Passes the text to the page's script, which answers in JSON, and turns that into the app's URL
 * parts, or into nothing when the answer is not an object.
 */
#include "platform/web/web_url_parser.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace web {

namespace {

EM_JS(char*, PwUrlParts, (const char* text),
      { return allocateUTF8(JSON.stringify(pebblewickUrlParts(UTF8ToString(text)))); });

}  // namespace

std::optional<app::UrlParts> BrowserUrlParser::Parse(const std::string& text) const {
  char* json = PwUrlParts(text.c_str());
  const nlohmann::json parts = nlohmann::json::parse(json, nullptr, false);
  std::free(json);
  if (!parts.is_object()) return std::nullopt;
  // A missing flag reads as true, so an incomplete answer counts as an address with credentials, a
  // query and a fragment.
  return app::UrlParts{.scheme = parts.value("scheme", ""),
                       .host = parts.value("host", ""),
                       .credentials = parts.value("credentials", true),
                       .query = parts.value("query", true),
                       .fragment = parts.value("fragment", true)};
}

}  // namespace web
