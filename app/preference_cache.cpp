#include "app/preference_cache.h"

#include <algorithm>

namespace app {

namespace {

const char* TypeName(const PreferenceCache::Value& value) {
  return std::holds_alternative<int>(value) ? "an integer" : "a string";
}

// A key read from storage may hold a line break; a log entry is one line.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

template <typename T>
const T* PreferenceCache::Find(const std::string& key, const char* wanted) {
  auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  if (!value && reportedMismatch_.insert(key).second)
    log_.Write(OneLine("prefs: key \"" + key + "\"" + where_ + " holds " + TypeName(found->second) +
                       ", not " + wanted + "; the default is used"));
  return value;
}

int PreferenceCache::GetInt(const std::string& key, int defaultValue) {
  const int* value = Find<int>(key, "an integer");
  return value ? *value : defaultValue;
}

std::string PreferenceCache::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* value = Find<std::string>(key, "a string");
  return value ? *value : defaultValue;
}

void PreferenceCache::Set(const std::string& key, Value value) {
  auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  pending_.insert(key);
  reportedMismatch_.erase(key);
}

}  // namespace app
