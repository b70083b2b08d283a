/*
 * Answers reads from values_, while pending_ names the keys storage has yet to receive and stored_
 * holds what storage last had. Set changes the first two; Flushed and AllFlushed then copy the
 * written values into stored_. MergeStored needs all three: the old stored_ is the base that tells
 * this run's added favorites from its removed ones.
 */
#include "app/preference_cache.h"

#include <algorithm>

#include "favorites/favorite_ids.h"
#include "favorites/favorite_manager.h"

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

const std::string* TextIn(const std::map<std::string, PreferenceCache::Value>& values,
                          const std::string& key) {
  auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
}

}  // namespace

template <typename T>
const T* PreferenceCache::Find(const std::string& key, const char* wanted) {
  auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  // The insert succeeds only for a key not yet in the set, so a mismatch read every frame gives
  // one log line until Set clears the key.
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
  // The comparison covers the type as well: text "1" over integer 1 is a change and becomes
  // pending.
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  pending_.insert(key);
  reportedMismatch_.erase(key);
}

void PreferenceCache::Loaded(const std::string& key, Value value) {
  stored_[key] = value;
  values_[key] = std::move(value);
}

void PreferenceCache::MergeStored(std::map<std::string, Value> stored) {
  std::map<std::string, Value> merged = stored;
  for (const std::string& key : pending_) {
    const Value& ours = values_.at(key);
    const std::string* text = std::get_if<std::string>(&ours);
    const std::string* theirs = TextIn(stored, key);
    // With a base of 1 and 2, a list of 2 and 3 here and 1, 2 and 4 in storage, the merge drops 1,
    // adds 3 and keeps 4. An integer in storage has no list to merge, so this run's text replaces
    // it.
    if (key == favorites::FavoriteManager::KEY_FAV_IDS && text && (theirs || !stored.count(key))) {
      const std::string* base = TextIn(stored_, key);
      merged[key] = favorites::MergeFavoriteIds(base ? *base : "", *text, theirs ? *theirs : "");
    } else {
      merged[key] = ours;
    }
  }
  stored_ = std::move(stored);
  values_ = std::move(merged);
}

void PreferenceCache::Flushed(const std::string& key) {
  pending_.erase(key);
  stored_[key] = values_.at(key);
}

void PreferenceCache::AllFlushed() {
  // Each pending key has a value to copy: Set stores both, and MergeStored carries pending keys
  // into the new values_.
  for (const std::string& key : pending_) stored_[key] = values_.at(key);
  pending_.clear();
}

}  // namespace app
