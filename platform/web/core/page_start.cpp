/*
 * Builds the page's start values in layers, each able to override the one before: the settings
 * file, the page's origin as skin file host, then the query. An error in reading the file ends the
 * work early, so neither later layer is applied and the query flags stay at their defaults.
 */
#include "platform/web/core/page_start.h"

#include <nlohmann/json.hpp>

namespace web {

namespace {

constexpr const char* FILE_NAME = "settings.json";
constexpr const char* QUERY_SOURCE = "URL query";
constexpr const char* SKIN_HOST_KEY = "skin_file_host_base";

app::SettingsReading ReadFile(const SettingsFile& file, const app::UrlParser& urls) {
  if (file.status == 404) return {};
  if (file.status == 200) return app::ReadSettings(file.text, FILE_NAME, urls);
  app::SettingsReading failed;
  failed.error =
      std::string(FILE_NAME) + " beside the page could not be read: " +
      (file.status == 0 ? file.error : "the server answered HTTP " + std::to_string(file.status)) +
      "; fix or remove the file on the server";
  return failed;
}

// Whether the file gave the skin file host a value that was taken.
bool FileSetSkinHost(const SettingsFile& file, const engine::Settings& read) {
  if (file.status != 200) return false;
  // Parsed without exceptions: malformed text gives a value that is no object. Comparing with the
  // settings read also answers false when the reader did not take the file's value as written.
  const nlohmann::json parsed = nlohmann::json::parse(file.text, nullptr, false);
  return parsed.is_object() && parsed.contains(SKIN_HOST_KEY) &&
         parsed[SKIN_HOST_KEY] == read.skinFileHostBase;
}

}  // namespace

PageStart ReadPageStart(const std::string& origin, const SettingsFile& file,
                        const std::vector<std::pair<std::string, std::string>>& query,
                        const app::UrlParser& urls) {
  PageStart start;
  start.reading = ReadFile(file, urls);
  if (!start.reading.error.empty()) return start;
  if (!FileSetSkinHost(file, start.reading.settings)) {
    // A page opened from a file has the origin "null": keep the built-in host then.
    app::SettingsReading own;
    // Tried on a separate reading, so a refused origin leaves its warning there and the host
    // unchanged.
    app::ApplySettingOverrides(own, {{SKIN_HOST_KEY, origin + "/"}}, "page origin", urls);
    if (own.warnings.empty())
      start.reading.settings.skinFileHostBase = own.settings.skinFileHostBase;
  }
  std::vector<std::pair<std::string, std::string>> settings;
  for (const auto& [key, value] : query) {
    // The key alone counts, so "stats=0" turns the flag on too.
    if (key == "stats")
      start.stats = true;
    else if (key == "scene")
      start.scene = value;
    else
      settings.emplace_back(key, value);
  }
  // Applied last, so that a query key wins over both the file and the origin.
  app::ApplySettingOverrides(start.reading, settings, QUERY_SOURCE, urls);
  return start;
}

}  // namespace web
