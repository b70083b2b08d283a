// The desktop preference store: one SQLite file in the data folder, read whole at start-up and
// written on Save() in one durable transaction.
//  - a damaged file (not a database, corrupt, a table of another shape, or a header that makes it
//    read-only) is moved aside and replaced by a fresh one; running copies take turns at this,
//    so one never moves aside the fresh file another has just made
//  - a file that cannot be opened or written for any other cause (permissions, read-only, I/O,
//    a full disk, another program's lock) is left as it is: preferences live in memory, and the
//    log says so once
//  - such a file is tried again at every save and at exit; once it opens, what it holds is read
//    and this run's changes are applied on top (PreferenceCache::MergeStored) and written
//  - a save that fails keeps its changes for the next save and for the one at exit, and one
//    log line at exit names the changes that never reached the file
#pragma once

#include <map>
#include <string>

#include "app/preference_cache.h"
#include "engine/log.h"
#include "engine/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform_linux {

class SqlitePrefs : public engine::PreferenceStore {
 public:
  SqlitePrefs(std::string path, engine::Log& log);
  // Tries once more to write what a failed save left pending (opening the file first if it
  // could not be used).
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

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

  // False when changes are kept in memory only, because the file could not be used.
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  enum class Trouble { NONE, DAMAGED, UNUSABLE, BUSY };
  struct Failure {
    Trouble trouble = Trouble::NONE;
    std::string message;
  };

  void OpenOrStartOver();
  void StartOver(const std::string& what);
  Failure OpenFile(int busyTimeoutMs);
  Failure Reopen(int busyTimeoutMs);
  std::string PendingText() const;
  Failure Classify(int code, const std::string& step) const;
  bool Execute(const char* sql);
  Failure CheckIntact();
  bool Prepare();
  bool Load(std::map<std::string, Value>& stored);
  void LoadRow(sqlite3_stmt* row, std::map<std::string, Value>& stored);
  void CloseFile();
  bool WritePending(std::string* error);
  bool WriteOne(const std::string& key, const Value& value);
  std::string LastError() const;
  void Report(const std::string& line);

  std::string path_;
  engine::Log& log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  app::PreferenceCache cache_;
  bool saveFailing_ = false;  // the last save failed and was reported
};

}  // namespace platform_linux
