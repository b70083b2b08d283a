// What the page starts with: the settings (built-in defaults, the web's own default for the skin
// file host, an optional settings.json beside the page, then URL query keys, which win) and the
// page's own query flags (`?stats`, `?scene=NAME`), which are not settings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/settings_reader.h"

namespace web {

// The answer to the page's request for settings.json.
struct SettingsFile {
  int status = 0;     // HTTP status; 0 when no answer came
  std::string text;   // the body, when status is 200
  std::string error;  // why no answer came, when status is 0
};

struct PageStart {
  app::SettingsReading reading;  // reading.error not empty: the page cannot start
  bool stats = false;            // `?stats`: exact page-change times and the stats overlay
  std::string scene;             // `?scene=NAME`: start in that scene instead of the first
};

// `origin` is the page's own ("http://127.0.0.1:8080"); the catalog's published skins lie under
// it unless the settings say otherwise. A missing settings.json (404) is no error.
// `urls` is the browser's URL parser (any other in tests).
PageStart ReadPageStart(const std::string& origin, const SettingsFile& file,
                        const std::vector<std::pair<std::string, std::string>>& query,
                        const app::UrlParser& urls);

}  // namespace web
