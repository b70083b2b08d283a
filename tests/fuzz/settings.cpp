// The settings reader on any text: it never crashes; a reading without an error holds only
// values the reader accepts, so writing them out as JSON reads back the same settings with no
// warning. A text that starts with "?" is read as URL query pairs (key=value&…) over the
// defaults, as the web page reads its address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/settings_reader.h"
#include "platform/linux/curl_url_parser.h"

namespace {

const platform_linux::CurlUrlParser URLS;

nlohmann::json Written(const engine::Settings& s) {
  nlohmann::json out = {{"privacy_url", s.privacyUrl},
                        {"store_url", s.storeUrl},
                        {"skin_file_host_base", s.skinFileHostBase},
                        {"game_web_skin_page", s.gameWebSkinPage},
                        {"report_service_base", s.reportServiceBase},
                        {"ad_ids", s.adIds},
                        {"video_game_id", s.videoGameId},
                        {"ads", s.ads == engine::AdsMode::House ? "house" : "none"},
                        {"idle_pose", s.idlePose == engine::IdlePoseMode::On    ? "on"
                                      : s.idlePose == engine::IdlePoseMode::Off ? "off"
                                                                                : "auto"}};
  if (!s.storageRoot.empty()) out["storage_root"] = s.storageRoot;
  return out;
}

std::vector<std::pair<std::string, std::string>> QueryPairs(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const size_t equals = pair.find('=');
    pairs.emplace_back(pair.substr(0, equals),
                       equals == std::string_view::npos ? "" : pair.substr(equals + 1));
    query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
  }
  return pairs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  app::SettingsReading reading;
  if (!text.empty() && text[0] == '?') {
    app::ApplySettingOverrides(reading, QueryPairs(text.substr(1)), "the address", URLS);
  } else {
    reading = app::ReadSettings(text, "settings.json", URLS);
    if (!reading.error.empty()) {
      if (!(reading.settings == engine::Settings{})) std::abort();  // a bad file changes nothing
      return 0;
    }
  }
  const app::SettingsReading again =
      app::ReadSettings(Written(reading.settings).dump(), "again", URLS);
  if (!again.error.empty() || !again.warnings.empty() || !(again.settings == reading.settings))
    std::abort();
  return 0;
}
