// Reads the settings (engine/settings.h) from a JSON object, by the JSON library: every key
// optional; a text that is not a JSON object (or not valid UTF-8, or holding a control character
// outside its line breaks and tabs) is an error naming the source and the problem; a known key of
// the wrong type or format, an unknown key and a key given twice each give one warning naming the
// key, and the default stays. Every text value is valid UTF-8 without control characters or line
// and paragraph separators, and every address is read by the platform's URL parser. URL query
// keys of the same names (the web page's `?ads=none`) go over a reading with the same checks.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/url_parser.h"
#include "engine/settings.h"

namespace app {

struct SettingsReading {
  engine::Settings settings;
  std::vector<std::string> warnings;  // one line each, naming the source and the key
  std::string error;                  // not empty: the text could not be used at all
};

// `source` names where the text came from ("settings.json", a path) in messages.
SettingsReading ReadSettings(std::string_view json, const std::string& source,
                             const UrlParser& urls);

// Applies text values (URL query pairs) over `reading`'s settings; `ad_ids` takes its ten
// identifiers joined by ",".
void ApplySettingOverrides(SettingsReading& reading,
                           const std::vector<std::pair<std::string, std::string>>& pairs,
                           const std::string& source, const UrlParser& urls);

}  // namespace app
