#include "platform/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace web {

namespace {

// Reading localStorage throws where the user turned site data off.
// JavaScript below: clang-format would break its operators (!==).
// clang-format off
EM_JS(int, PwStorageAvailable, (), {
  try {
    return window.localStorage ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on

// Our keys and values as a JSON object, in memory the caller frees.
// JavaScript below: clang-format would break its operators (!==).
// clang-format off
EM_JS(char*, PwStorageItems, (const char* prefix), {
  var wanted = UTF8ToString(prefix);
  var items = {};
  try {
    for (var i = 0; i < localStorage.length; ++i) {
      var key = localStorage.key(i);
      if (key != null && key.startsWith(wanted)) items[key] = localStorage.getItem(key);
    }
  } catch (e) {
  }
  var text = JSON.stringify(items);
  return allocateUTF8(text);
});
// clang-format on

// JavaScript below: clang-format would break its operators (!==).
// clang-format off
EM_JS(int, PwStorageSet, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

bool LocalStorage::Available() { return PwStorageAvailable() != 0; }

std::vector<std::pair<std::string, std::string>> LocalStorage::Items() {
  char* text = PwStorageItems(std::string(KEY_PREFIX).c_str());
  const nlohmann::json items = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  std::vector<std::pair<std::string, std::string>> out;
  if (items.is_object())
    for (const auto& [key, value] : items.items())
      if (value.is_string()) out.emplace_back(key, value.get<std::string>());
  return out;
}

bool LocalStorage::Set(const std::string& key, const std::string& value) {
  return PwStorageSet(key.c_str(), value.c_str()) != 0;
}

}  // namespace web
