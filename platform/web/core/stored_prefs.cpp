#include "platform/web/core/stored_prefs.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace web {

namespace {

const char* TypeName(const engine::PreferenceStore::Value& value) {
  return std::holds_alternative<int>(value) ? "a number" : "a text";
}

}  // namespace

std::string EncodeStoredValue(const engine::PreferenceStore::Value& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value);
}

std::optional<engine::PreferenceStore::Value> DecodeStoredValue(std::string_view stored) {
  const nlohmann::json parsed = nlohmann::json::parse(stored, nullptr, false);
  if (parsed.is_string()) return parsed.get<std::string>();
  if (parsed.is_number_integer()) {
    // Unsigned first: a huge positive number must not wrap into range.
    if (parsed.is_number_unsigned()) {
      const auto u = parsed.get<uint64_t>();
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
    : storage_(storage), log_(log) {
  Load();
}

void StoredPrefs::Load() {
  if (!storage_.Available()) {
    log_.Write(
        "prefs: the browser's local storage is turned off; preferences last only until "
        "the page is closed");
    reportedFailure_ = true;
    return;
  }
  for (const auto& [storageKey, stored] : storage_.Items()) {
    if (storageKey.compare(0, KEY_PREFIX.size(), KEY_PREFIX) != 0) continue;
    const std::string key = storageKey.substr(KEY_PREFIX.size());
    if (std::optional<Value> value = DecodeStoredValue(stored))
      values_[key] = *value;
    else
      log_.Write("prefs: local storage key \"" + storageKey +
                 "\" holds neither a number nor a text; it is ignored");
  }
}

template <typename T>
const T* StoredPrefs::Find(const std::string& key, const char* wanted) {
  auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  if (const T* value = std::get_if<T>(&found->second)) return value;
  if (reportedMismatch_.insert(key).second)
    log_.Write("prefs: key \"" + key + "\" holds " + TypeName(found->second) + ", not " + wanted +
               "; the default is used");
  return nullptr;
}

int StoredPrefs::GetInt(const std::string& key, int defaultValue) {
  const int* value = Find<int>(key, "a number");
  return value ? *value : defaultValue;
}

std::string StoredPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* value = Find<std::string>(key, "a text");
  return value ? *value : defaultValue;
}

void StoredPrefs::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  pending_.insert(key);
  reportedMismatch_.erase(key);
}

void StoredPrefs::Save() {
  for (auto key = pending_.begin(); key != pending_.end();) {
    if (!storage_.Set(std::string(KEY_PREFIX) + *key, EncodeStoredValue(values_.at(*key)))) break;
    key = pending_.erase(key);
  }
  if (pending_.empty()) {
    reportedFailure_ = false;
    return;
  }
  if (!reportedFailure_)
    log_.Write("prefs: the browser's local storage refused " + std::to_string(pending_.size()) +
               " change(s) (full or turned off); they are kept for this visit and retried at "
               "the next save");
  reportedFailure_ = true;
}

}  // namespace web
