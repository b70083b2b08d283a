/*
 * Keeps preferences in a cache that is filled from storage once, in the constructor, and written
 * back by Save. Between the two, reads and changes touch only the cache, whose pending keys tell
 * Save what to write. One flag, shared by Load and Save, keeps a lasting storage failure from
 * being logged at every save.
 */
#include "platform/web/core/stored_prefs.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace web {

std::string EncodeStoredValue(const engine::PreferenceStore::Value& value) {
  // The number 5 is stored as 5 and the text "5" with its quotes, which is how decoding tells them
  // apart.
  return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value);
}

std::optional<engine::PreferenceStore::Value> DecodeStoredValue(std::string_view stored) {
  const nlohmann::json parsed = nlohmann::json::parse(stored, nullptr, false);
  if (parsed.is_string()) return parsed.get<std::string>();
  if (parsed.is_number_integer()) {
    // Unsigned first: a huge positive number must not wrap into range.
    if (parsed.is_number_unsigned()) {
      const auto u = parsed.get<uint64_t>();
      // 2147483648 is one above the int range and gives null here.
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    const auto i = parsed.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

StoredPrefs::StoredPrefs(KeyValueStorage& storage, engine::Log& log)
    : storage_(storage), log_(log), cache_(log, "") {
  Load();
}

void StoredPrefs::Load() {
  if (!storage_.Available()) {
    log_.Write(
        "prefs: the browser's local storage is turned off; preferences last only until "
        "the page is closed");
    // Already told here, so a refused Save does not report it again.
    reportedFailure_ = true;
    return;
  }
  for (const auto& [storageKey, stored] : storage_.Items()) {
    if (storageKey.compare(0, KEY_PREFIX.size(), KEY_PREFIX) != 0) continue;
    const std::string key = storageKey.substr(KEY_PREFIX.size());
    if (std::optional<Value> value = DecodeStoredValue(stored))
      cache_.Loaded(key, *value);
    else
      log_.Write("prefs: local storage key \"" + storageKey +
                 "\" holds neither a number nor a text; it is ignored");
  }
}

void StoredPrefs::Save() {
  while (!cache_.Pending().empty()) {
    // A copy, since Flushed is to take the key out of the pending set this refers into; the loop
    // ends only because it does.
    const std::string key = *cache_.Pending().begin();
    // The first refusal ends the round; this key and those after it stay pending.
    if (!storage_.Set(std::string(KEY_PREFIX) + key, EncodeStoredValue(cache_.Values().at(key))))
      break;
    cache_.Flushed(key);
  }
  if (cache_.Pending().empty()) {
    // A complete save arms the report again for the next failure.
    reportedFailure_ = false;
    return;
  }
  if (!reportedFailure_)
    log_.Write("prefs: the browser's local storage refused " +
               std::to_string(cache_.Pending().size()) +
               " change(s) (full or turned off); they are kept for this visit and retried at "
               "the next save");
  reportedFailure_ = true;
}

}  // namespace web
