// The web's preference store over a string key-value storage (the browser's localStorage):
// every preference is one storage key, "pebblewick." and its name, holding its value as JSON
// (a number or a text), so integers and texts stay apart. Read whole at start-up; changes are
// kept in memory and written on Save(); a write that failed (storage full or refused) is retried
// at the next Save().
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/preference_cache.h"
#include "engine/log.h"
#include "engine/services.h"

namespace web {

// What the store needs of the storage; the page's is localStorage, tests use a map.
class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  // False when there is no storage at all (turned off by the user).
  virtual bool Available() = 0;
  virtual std::vector<std::pair<std::string, std::string>> Items() = 0;
  // False when the storage refused the write (full, or turned off).
  virtual bool Set(const std::string& key, const std::string& value) = 0;
};

inline constexpr std::string_view KEY_PREFIX = "pebblewick.";

std::string EncodeStoredValue(const engine::PreferenceStore::Value& value);
// Null for anything but a JSON integer in int range or a JSON text.
std::optional<engine::PreferenceStore::Value> DecodeStoredValue(std::string_view stored);

class StoredPrefs : public engine::PreferenceStore {
 public:
  StoredPrefs(KeyValueStorage& storage, engine::Log& log);

  int GetInt(const std::string& key, int defaultValue) override {
    return cache_.GetInt(key, defaultValue);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return cache_.GetString(key, defaultValue);
  }
  void SetInt(const std::string& key, int value) override { cache_.Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    cache_.Set(key, value);
  }
  bool HasKey(const std::string& key) override { return cache_.HasKey(key); }
  void Save() override;
  std::map<std::string, Value> All() override { return cache_.Values(); }

 private:
  void Load();

  KeyValueStorage& storage_;
  engine::Log& log_;
  app::PreferenceCache cache_;
  bool reportedFailure_ = false;
};

}  // namespace web
