// What every preference store keeps in memory between flushes: each key's integer or text, the
// keys changed since they last reached storage, and the one report of a key read as the other
// type. A store over real storage (SQLite on Linux, localStorage in the page) reads its storage
// into a cache at start-up, answers every read and write from it, and writes Pending() on
// Save().
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/services.h"

namespace app {

class PreferenceCache {
 public:
  using Value = engine::PreferenceStore::Value;

  // `where` names the storage in log lines ("" or " in /path/prefs.sqlite3").
  PreferenceCache(engine::Log& log, std::string where) : log_(log), where_(std::move(where)) {}

  // A stored value of the other type reads as the default, and the first such read of a key is
  // logged.
  int GetInt(const std::string& key, int defaultValue);
  std::string GetString(const std::string& key, const std::string& defaultValue);
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  const std::map<std::string, Value>& Values() const { return values_; }

  // A change: pending until Flushed. Setting the value a key already holds changes nothing.
  void Set(const std::string& key, Value value);
  // A value read from storage, which needs no writing back.
  void Loaded(const std::string& key, Value value);
  // Everything storage holds, read again once it can be used after a time it could not (locked,
  // full): it becomes the state, with this run's pending changes on top. The favorites list
  // keeps what storage gained meanwhile, with this run's additions and removals applied to it
  // (MergeFavoriteIds); any other pending key overwrites. The changes stay pending.
  void MergeStored(std::map<std::string, Value> stored);

  const std::set<std::string>& Pending() const { return pending_; }
  void Flushed(const std::string& key);
  void AllFlushed();

 private:
  template <typename T>
  const T* Find(const std::string& key, const char* wanted);

  engine::Log& log_;
  std::string where_;
  std::map<std::string, Value> values_;
  std::map<std::string, Value> stored_;  // as storage held it when last read or written
  std::set<std::string> pending_;
  std::set<std::string> reportedMismatch_;
};

}  // namespace app
