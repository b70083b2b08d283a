#include "app/settings_reader.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

namespace app {

namespace {

using nlohmann::json;

// Checks a value and stores it; "" when taken, else what is wrong with it.
using Setter = std::function<std::string(engine::Settings&, const json&)>;

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "http(s)://host…": a scheme this app opens, and a host after it.
bool IsWebAddress(const std::string& s) {
  for (std::string_view scheme : {"https://", "http://"})
    if (StartsWith(s, scheme)) return s.size() > scheme.size() && s[scheme.size()] != '/';
  return false;
}

enum class Ending { Any, Slash, NoSlash };

Setter Address(std::string engine::Settings::*field, Ending ending, bool marketToo = false) {
  return [=](engine::Settings& settings, const json& value) -> std::string {
    if (!value.is_string()) return "must be a text";
    const std::string s = value.get<std::string>();
    if (!IsWebAddress(s) && !(marketToo && StartsWith(s, "market://") && s.size() > 9))
      return marketToo ? "must be an https://, http:// or market:// address"
                       : "must be an https:// or http:// address";
    if (ending == Ending::Slash && s.back() != '/') return "must end in \"/\"";
    if (ending == Ending::NoSlash && s.back() == '/') return "must not end in \"/\"";
    settings.*field = s;
    return "";
  };
}

// "<publisher>~<number>" for the two application identifiers, "<publisher>/<number>" after.
std::string CheckAdIds(const std::array<std::string, 10>& ids) {
  std::string publisher;
  for (size_t i = 0; i < ids.size(); ++i) {
    const char separator = i < 2 ? '~' : '/';
    const size_t at = ids[i].find(separator);
    if (at == std::string::npos || at == 0 || !AllDigits(std::string_view(ids[i]).substr(at + 1)))
      return "identifier " + std::to_string(i + 1) + " must be a publisher, \"" +
             std::string(1, separator) + "\" and a number";
    if (i == 0) publisher = ids[i].substr(0, at);
    if (ids[i].substr(0, at) != publisher)
      return "identifier " + std::to_string(i + 1) + " has another publisher than the first";
  }
  return "";
}

std::string SetAdIds(engine::Settings& settings, const json& value) {
  if (!value.is_array() || value.size() != 10) return "must be a list of ten texts";
  std::array<std::string, 10> ids;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!value[i].is_string()) return "must be a list of ten texts";
    ids[i] = value[i].get<std::string>();
  }
  if (std::string wrong = CheckAdIds(ids); !wrong.empty()) return wrong;
  settings.adIds = ids;
  return "";
}

std::string SetVideoGameId(engine::Settings& settings, const json& value) {
  if (!value.is_string() || !AllDigits(value.get<std::string>()))
    return "must be a text of decimal digits";
  settings.videoGameId = value.get<std::string>();
  return "";
}

std::string SetAds(engine::Settings& settings, const json& value) {
  if (value == "house")
    settings.ads = engine::AdsMode::House;
  else if (value == "none")
    settings.ads = engine::AdsMode::None;
  else
    return "must be \"house\" or \"none\"";
  return "";
}

std::string SetIdlePose(engine::Settings& settings, const json& value) {
  if (value == "auto")
    settings.idlePose = engine::IdlePoseMode::Auto;
  else if (value == "on")
    settings.idlePose = engine::IdlePoseMode::On;
  else if (value == "off")
    settings.idlePose = engine::IdlePoseMode::Off;
  else
    return "must be \"auto\", \"on\" or \"off\"";
  return "";
}

std::string SetStorageRoot(engine::Settings& settings, const json& value) {
  if (!value.is_string() || !StartsWith(value.get<std::string>(), "/"))
    return "must be an absolute folder path";
  settings.storageRoot = value.get<std::string>();
  return "";
}

const std::vector<std::pair<std::string_view, Setter>>& Keys() {
  using S = engine::Settings;
  static const std::vector<std::pair<std::string_view, Setter>> keys = {
      {"privacy_url", Address(&S::privacyUrl, Ending::Any)},
      {"store_url", Address(&S::storeUrl, Ending::Any, true)},
      {"skin_file_host_base", Address(&S::skinFileHostBase, Ending::Slash)},
      {"game_web_skin_page", Address(&S::gameWebSkinPage, Ending::NoSlash)},
      {"report_service_base", Address(&S::reportServiceBase, Ending::NoSlash)},
      {"ad_ids", SetAdIds},
      {"video_game_id", SetVideoGameId},
      {"ads", SetAds},
      {"storage_root", SetStorageRoot},
      {"idle_pose", SetIdlePose},
  };
  return keys;
}

void Apply(SettingsReading& reading, const std::string& key, const json& value,
           const std::string& source) {
  const auto& keys = Keys();
  auto known =
      std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
  if (known == keys.end()) {
    reading.warnings.push_back(source + ": unknown setting \"" + key + "\" is ignored");
    return;
  }
  if (std::string wrong = known->second(reading.settings, value); !wrong.empty())
    reading.warnings.push_back(source + ": setting \"" + key + "\" " + wrong +
                               "; the built-in value is used");
}

}  // namespace

SettingsReading ReadSettings(std::string_view text, const std::string& source) {
  SettingsReading reading;
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    reading.error = source + " is not valid JSON; write the settings as one JSON object";
    return reading;
  }
  if (!document.is_object()) {
    reading.error =
        source + " holds " + std::string(document.type_name()) + ", not a JSON object of settings";
    return reading;
  }
  for (const auto& [key, value] : document.items()) Apply(reading, key, value, source);
  return reading;
}

void ApplySettingOverrides(SettingsReading& reading,
                           const std::vector<std::pair<std::string, std::string>>& pairs,
                           const std::string& source) {
  for (const auto& [key, text] : pairs) {
    json value = text;
    if (key == "ad_ids") {
      value = json::array();
      for (size_t from = 0;;) {
        const size_t comma = text.find(',', from);
        value.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
    }
    Apply(reading, key, value, source);
  }
}

}  // namespace app
