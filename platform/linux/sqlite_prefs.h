// The desktop preference store: one SQLite file in the data folder, read whole at start-up and
// written on Save() in one durable transaction. A file that cannot be read is moved aside and
// replaced by a fresh one; where no file can be used at all, preferences live in memory only.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform_linux {

class SqlitePrefs : public engine::PreferenceStore {
 public:
  SqlitePrefs(std::string path, engine::Log& log);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  int GetInt(const std::string& key, int defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  bool HasKey(const std::string& key) override { return values_.count(key) > 0; }
  void Save() override;
  std::map<std::string, Value> All() override { return values_; }

  // False when changes are kept in memory only, because no file could be used.
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  struct Failure {
    int code;
    std::string message;
  };

  void OpenOrStartOver();
  bool OpenFile(Failure* failure);
  bool Execute(const char* sql);
  bool IsIntact(std::string* damage);
  bool Prepare();
  bool Load();
  void LoadRow(sqlite3_stmt* row);
  void CloseFile();
  void Set(const std::string& key, Value value);
  // Reads `key` as type T, or null when it is missing or of the other type (which is logged).
  template <typename T>
  const T* Find(const std::string& key, const char* wanted);
  bool WritePending(std::string* error);
  bool WriteOne(const std::string& key, const Value& value);
  std::string LastError() const;

  std::string path_;
  engine::Log& log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, Value> values_;
  std::set<std::string> pending_;
  std::set<std::string> reportedMismatch_;
};

}  // namespace platform_linux
