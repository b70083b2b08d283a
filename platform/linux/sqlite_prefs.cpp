// SqlitePrefs (see sqlite_prefs.h). What counts as damage is what SQLite itself reports as not
// a database or corrupt, a failed integrity check, a prefs table that our statements cannot use,
// and a header whose write version (byte 18) is above 2, which SQLite opens read-only for good.
// Everything else is the surroundings, not the file, and may well be fixed by the next start.
#include "platform/linux/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace platform_linux {
namespace {

// Another running copy of the program may be committing; waiting longer would stall frames.
constexpr int BUSY_TIMEOUT_MS = 500;
// A file that was locked is tried again at every save: a save while it is still locked should
// cost a frame at most.
constexpr int RETRY_BUSY_TIMEOUT_MS = 10;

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

constexpr const char* MEMORY_ONLY =
    "changes are kept in memory and written once the file can be used (tried at every save "
    "and at exit)";

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// SQLite's integrity report and some system texts span lines; a log entry is one.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Held while a damaged file is replaced, so that copies of the program starting together take
// turns: the second then finds the first one's fresh file instead of moving it aside too.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// Renames the damaged file (and any journal beside it, which would otherwise be taken for the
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

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, engine::Log& log)
    : path_(std::move(path)), log_(log), cache_(log, " in " + path_) {
  OpenOrStartOver();
}

SqlitePrefs::~SqlitePrefs() {
  // Changes never handed to Save() stay unsaved, as the store promises; only a failed save is
  // tried once more.
  if (saveFailing_ && !cache_.Pending().empty()) {
    std::string error;
    if (!db_) {
      const Failure failure = Reopen(BUSY_TIMEOUT_MS);
      error = failure.message;
    }
    if (db_ && WritePending(&error)) error.clear();
    if (!error.empty())
      Report("prefs: could not save to " + path_ + " before exit (" + error +
             "); these changes are lost: " + PendingText());
  }
  CloseFile();
}

SqlitePrefs::Failure SqlitePrefs::Reopen(int busyTimeoutMs) {
  const Failure failure = OpenFile(busyTimeoutMs);
  if (failure.trouble == Trouble::NONE)
    Report("prefs: " + path_ + " can be used again; " + std::to_string(cache_.Pending().size()) +
           " change(s) of this run are written over what it holds");
  return failure;
}

// key=value for each pending change, for the one line that says what was lost.
std::string SqlitePrefs::PendingText() const {
  std::string text;
  for (const std::string& key : cache_.Pending()) {
    const Value& value = cache_.Values().at(key);
    if (!text.empty()) text += ", ";
    text += key + "=";
    if (const int* number = std::get_if<int>(&value))
      text += std::to_string(*number);
    else
      text += "\"" + std::get<std::string>(value) + "\"";
  }
  return text;
}

void SqlitePrefs::Report(const std::string& line) { log_.Write(OneLine(line)); }

void SqlitePrefs::OpenOrStartOver() {
  const bool existed = Exists(path_);
  const Failure failure = OpenFile(BUSY_TIMEOUT_MS);
  const std::string why = " (" + failure.message + "); ";
  switch (failure.trouble) {
    case Trouble::NONE:
      return;
    case Trouble::DAMAGED:
      StartOver("prefs: " + path_ + " is damaged" + why);
      return;
    case Trouble::BUSY:
      Report("prefs: " + path_ + " is locked by another program" + why + MEMORY_ONLY +
             ". Is another Pebblewick running?");
      return;
    case Trouble::UNUSABLE:
      if (!existed) {
        Report("prefs: could not create " + path_ + why + MEMORY_ONLY +
               ". Check that its folder exists and is writable");
      } else if (!cache_.Values().empty()) {
        Report("prefs: cannot write " + path_ + why + "its preferences are read, but changes are " +
               "kept in memory only and will not be saved; the file is left as it is");
      } else {
        Report("prefs: cannot use " + path_ + why + MEMORY_ONLY + "; the file is left as it is");
      }
      return;
  }
}

void SqlitePrefs::StartOver(const std::string& what) {
  FolderLock turn(FolderOf(path_));
  // While this copy waited, another may have replaced the file already.
  Failure again = OpenFile(BUSY_TIMEOUT_MS);
  if (again.trouble == Trouble::NONE) return;
  if (again.trouble != Trouble::DAMAGED) {
    Report(what + "it could not be read again (" + again.message + "); " + MEMORY_ONLY);
    return;
  }
  std::string aside, moveError;
  if (!MoveAside(path_, &aside, &moveError)) {
    Report(what + "it could not be moved aside (" + moveError + "); " + MEMORY_ONLY +
           ". Check the folder's permissions");
    return;
  }
  const Failure fresh = OpenFile(BUSY_TIMEOUT_MS);
  if (fresh.trouble == Trouble::NONE) {
    Report(what + "moved it to " + aside + " and started over with default preferences");
    return;
  }
  Report(what + "moved it to " + aside + " but could not start a new file (" + fresh.message +
         "); " + MEMORY_ONLY);
}

SqlitePrefs::Failure SqlitePrefs::Classify(int code, const std::string& step) const {
  const int primary = code & 0xFF;
  const std::string message = (db_ ? LastError() : std::string(sqlite3_errstr(code)));
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {Trouble::DAMAGED, message};
  // Our own statements fail on a prefs table of another shape (other columns, keys not unique).
  if (primary == SQLITE_ERROR && step == "schema")
    return {Trouble::DAMAGED, "not a preference table: " + message};
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return {Trouble::BUSY, message};
  return {Trouble::UNUSABLE, message};
}

SqlitePrefs::Failure SqlitePrefs::OpenFile(int busyTimeoutMs) {
  Failure failure;
  // A FIFO or device at the path would stall or break SQLite, and SQLite would write through a
  // link into whatever it names: the file itself must be a regular file, as for every file the
  // program writes. A header's write version above 2 makes SQLite open the file read-only, so
  // no save could ever succeed.
  struct stat info;
  if (lstat(path_.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    return {Trouble::UNUSABLE, "it is a symbolic link, not a regular file"};
  if (lstat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return {Trouble::UNUSABLE, "it is not a regular file"};
  if (const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC); fd >= 0) {
    unsigned char header[20] = {};
    const ssize_t n = read(fd, header, sizeof header);
    close(fd);
    if (n == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0 && header[18] > 2)
      return {Trouble::DAMAGED,
              "its header makes it read-only: write version " + std::to_string(header[18])};
  }
  const int opened =
      sqlite3_open_v2(path_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (opened != SQLITE_OK) {
    failure = Classify(opened, "open");
  } else {
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    if (!Execute("PRAGMA journal_mode=DELETE") || !Execute("PRAGMA synchronous=FULL"))
      failure = Classify(sqlite3_extended_errcode(db_), "open");
    else
      failure = CheckIntact();
    std::map<std::string, Value> stored;
    if (failure.trouble == Trouble::NONE && !(Execute(SCHEMA) && Prepare() && Load(stored)))
      failure = Classify(sqlite3_extended_errcode(db_), "schema");
    // What the file holds is taken only once all of it has been read. A file SQLite could only
    // open read-only (its mode bits, a read-only file system) is read but never written.
    if (failure.trouble == Trouble::NONE) cache_.MergeStored(std::move(stored));
    if (failure.trouble == Trouble::NONE && sqlite3_db_readonly(db_, "main") == 1)
      failure = {Trouble::UNUSABLE, "it is read-only"};
  }
  if (failure.trouble != Trouble::NONE) CloseFile();
  return failure;
}

bool SqlitePrefs::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reading every row would miss an index that disagrees with the rows, which would then fail or
// corrupt later saves. The full check is cheap on a table of a few dozen rows.
SqlitePrefs::Failure SqlitePrefs::CheckIntact() {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr) != SQLITE_OK)
    return Classify(sqlite3_extended_errcode(db_), "check");
  const int step = sqlite3_step(check);
  const std::string verdict = step == SQLITE_ROW ? ColumnText(check, 0) : "";
  sqlite3_finalize(check);
  if (step != SQLITE_ROW) return Classify(sqlite3_extended_errcode(db_), "check");
  if (verdict != "ok") return {Trouble::DAMAGED, "damaged: " + verdict};
  return {};
}

// Preparing the upsert also proves the schema: it fails unless `key` is the table's unique key.
bool SqlitePrefs::Prepare() {
  return sqlite3_prepare_v2(db_, UPSERT, -1, &upsert_, nullptr) == SQLITE_OK;
}

bool SqlitePrefs::Load(std::map<std::string, Value>& stored) {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, SELECT_ALL, -1, &rows, nullptr) != SQLITE_OK) return false;
  int step;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) LoadRow(rows, stored);
  sqlite3_finalize(rows);
  return step == SQLITE_DONE;
}

void SqlitePrefs::LoadRow(sqlite3_stmt* row, std::map<std::string, Value>& stored) {
  const std::string key = ColumnText(row, 0);
  const int type = sqlite3_column_type(row, 1);
  const sqlite3_int64 number = sqlite3_column_int64(row, 1);
  if (type == SQLITE_TEXT) {
    stored[key] = ColumnText(row, 1);
  } else if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
    stored[key] = static_cast<int>(number);
  } else {
    Report("prefs: key \"" + key + "\" in " + path_ +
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

// A failed save is reported once until one succeeds again; its changes stay pending. A file that
// could not be used at start-up (reported then) is tried again first.
void SqlitePrefs::Save() {
  if (cache_.Pending().empty()) return;
  if (!db_ && Reopen(RETRY_BUSY_TIMEOUT_MS).trouble != Trouble::NONE) {
    saveFailing_ = true;
    return;
  }
  std::string error;
  if (WritePending(&error)) {
    cache_.AllFlushed();
    saveFailing_ = false;
    return;
  }
  if (!saveFailing_) {
    Report("prefs: could not save " + std::to_string(cache_.Pending().size()) +
           " changed preference(s) to " + path_ + " (" + error +
           "); they are kept and written by the next save");
  }
  saveFailing_ = true;
}

// All pending keys in one transaction, so a failure part-way leaves the file as it was.
bool SqlitePrefs::WritePending(std::string* error) {
  if (!Execute("BEGIN IMMEDIATE")) {
    *error = LastError();
    return false;
  }
  bool ok = true;
  for (auto key = cache_.Pending().begin(); ok && key != cache_.Pending().end(); ++key) {
    ok = WriteOne(*key, cache_.Values().at(*key));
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
  const int code = sqlite3_errcode(db_) & 0xFF;
  const int system = sqlite3_system_errno(db_);
  std::string error = sqlite3_errmsg(db_);
  if ((code == SQLITE_CANTOPEN || code == SQLITE_IOERR) && system != 0) {
    error += ": " + std::string(std::strerror(system));
  }
  return error;
}

}  // namespace platform_linux
