#include "platform/linux/sqlite_prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace platform_linux {
namespace {

// Another running copy of the program may be committing; waiting longer would stall frames.
constexpr int BUSY_TIMEOUT_MS = 500;

// The value column has no declared type, so SQLite keeps each value exactly as bound: a string
// "123" stays text instead of being turned into a number.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'text')))";
constexpr const char* UPSERT =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* SELECT_ALL = "SELECT key, value FROM prefs";

const char* TypeName(const engine::PreferenceStore::Value& value) {
  return std::holds_alternative<int>(value) ? "an integer" : "a string";
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

// Renames the unreadable file (and any journal beside it, which would otherwise be taken for the
// new file's) to a name that no earlier move has used.
bool MoveAside(const std::string& path, std::string* aside, std::string* error) {
  const std::string stem = path + ".broken-" + std::to_string(std::time(nullptr));
  *aside = stem;
  for (int n = 1; Exists(*aside); ++n) *aside = stem + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside->c_str()) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (Exists(path + suffix)) std::rename((path + suffix).c_str(), (*aside + suffix).c_str());
  }
  return true;
}

constexpr const char* MEMORY_ONLY = "; preferences are kept in memory only and will not be saved";

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, engine::Log& log) : path_(std::move(path)), log_(log) {
  OpenOrStartOver();
}

SqlitePrefs::~SqlitePrefs() { CloseFile(); }

void SqlitePrefs::OpenOrStartOver() {
  Failure failure{};
  if (OpenFile(&failure)) return;
  const std::string what = "prefs: could not read " + path_ + " (" + failure.message + ")";
  if (failure.code == SQLITE_BUSY || failure.code == SQLITE_LOCKED) {
    log_.Write(what + MEMORY_ONLY + ". Is another Pebblewick running?");
    return;
  }
  if (!Exists(path_)) {
    log_.Write("prefs: could not create " + path_ + " (" + failure.message + ")" + MEMORY_ONLY +
               ". Check that its folder exists and is writable");
    return;
  }
  std::string aside, moveError;
  if (!MoveAside(path_, &aside, &moveError)) {
    log_.Write(what + " nor move it aside (" + moveError + ")" + MEMORY_ONLY +
               ". Check the folder's permissions");
    return;
  }
  if (OpenFile(&failure)) {
    log_.Write(what + "; moved it to " + aside + " and started over with default preferences");
    return;
  }
  log_.Write(what + "; moved it to " + aside + " but could not start a new file (" +
             failure.message + ")" + MEMORY_ONLY);
}

bool SqlitePrefs::OpenFile(Failure* failure) {
  const int opened =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string damage;
  bool ok = opened == SQLITE_OK;
  if (ok) {
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    ok = Execute("PRAGMA journal_mode=DELETE") && Execute("PRAGMA synchronous=FULL") &&
         IsIntact(&damage) && Execute(SCHEMA) && Prepare() && Load();
  }
  if (ok) return true;
  *failure = {db_ ? sqlite3_errcode(db_) : opened, damage.empty() ? LastError() : damage};
  CloseFile();
  values_.clear();
  return false;
}

bool SqlitePrefs::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reading every row would miss an index that disagrees with the rows, which would then fail or
// corrupt later saves. The full check is cheap on a table of a few dozen rows.
bool SqlitePrefs::IsIntact(std::string* damage) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr) != SQLITE_OK)
    return false;
  const int step = sqlite3_step(check);
  const std::string verdict = step == SQLITE_ROW ? ColumnText(check, 0) : "";
  sqlite3_finalize(check);
  if (step != SQLITE_ROW) return false;
  if (verdict != "ok") *damage = "damaged: " + verdict;
  return verdict == "ok";
}

// Preparing the upsert also proves the schema: it fails unless `key` is the table's unique key.
bool SqlitePrefs::Prepare() {
  return sqlite3_prepare_v2(db_, UPSERT, -1, &upsert_, nullptr) == SQLITE_OK;
}

bool SqlitePrefs::Load() {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, SELECT_ALL, -1, &rows, nullptr) != SQLITE_OK) return false;
  int step;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) LoadRow(rows);
  sqlite3_finalize(rows);
  return step == SQLITE_DONE;
}

void SqlitePrefs::LoadRow(sqlite3_stmt* row) {
  const std::string key = ColumnText(row, 0);
  const int type = sqlite3_column_type(row, 1);
  const sqlite3_int64 number = sqlite3_column_int64(row, 1);
  if (type == SQLITE_TEXT) {
    values_[key] = ColumnText(row, 1);
  } else if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
    values_[key] = static_cast<int>(number);
  } else {
    log_.Write("prefs: key \"" + key + "\" in " + path_ +
               " holds a value this program never stores (not a string, not a 32-bit integer); "
               "ignoring it");
  }
}

void SqlitePrefs::CloseFile() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefs::Set(const std::string& key, Value value) {
  auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  pending_.insert(key);
  reportedMismatch_.erase(key);
}

template <typename T>
const T* SqlitePrefs::Find(const std::string& key, const char* wanted) {
  auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  if (!value && reportedMismatch_.insert(key).second) {
    log_.Write("prefs: key \"" + key + "\" in " + path_ + " holds " + TypeName(found->second) +
               ", not " + wanted + "; using the default");
  }
  return value;
}

int SqlitePrefs::GetInt(const std::string& key, int defaultValue) {
  const int* value = Find<int>(key, "an integer");
  return value ? *value : defaultValue;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* value = Find<std::string>(key, "a string");
  return value ? *value : defaultValue;
}

void SqlitePrefs::Save() {
  if (!db_ || pending_.empty()) return;
  std::string error;
  if (WritePending(&error)) {
    pending_.clear();
    return;
  }
  log_.Write("prefs: could not save " + std::to_string(pending_.size()) +
             " changed preference(s) to " + path_ + " (" + error +
             "); they are kept and written by the next save");
}

// All pending keys in one transaction, so a failure part-way leaves the file as it was.
bool SqlitePrefs::WritePending(std::string* error) {
  if (!Execute("BEGIN IMMEDIATE")) {
    *error = LastError();
    return false;
  }
  bool ok = true;
  for (auto key = pending_.begin(); ok && key != pending_.end(); ++key) {
    ok = WriteOne(*key, values_.at(*key));
  }
  ok = ok && Execute("COMMIT");
  if (ok) return true;
  *error = LastError();
  Execute("ROLLBACK");
  return false;
}

bool SqlitePrefs::WriteOne(const std::string& key, const Value& value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int64(upsert_, 2, *number);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
  // Resetting keeps the step's error message, so the caller can still report it.
  sqlite3_reset(upsert_);
  return done;
}

// SQLite's text for a failed open or write ("unable to open database file") hides the reason the
// system gave, which is what tells the user what to fix.
std::string SqlitePrefs::LastError() const {
  if (!db_) return "no database";
  const int code = sqlite3_errcode(db_);
  const int system = sqlite3_system_errno(db_);
  std::string error = sqlite3_errmsg(db_);
  if ((code == SQLITE_CANTOPEN || code == SQLITE_IOERR) && system != 0) {
    error += ": " + std::string(std::strerror(system));
  }
  return error;
}

}  // namespace platform_linux
