// The SQLite store: one file in WAL mode with full sync, so a commit is on disk before it
// returns. One connection writes and one reads, so the moderation pages never wait behind a
// batch being synced.
#include <sqlite3.h>

#include <mutex>

#include "reports/schema.h"
#include "reports/store.h"

namespace reports {
namespace {

// Owns one SQLite handle, which the destructor closes, so it can't be copied. Failed calls surface
// as StoreError through Fail.
class Connection {
 public:
  explicit Connection(const std::string& path) : path_(path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW |
                            SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
      Fail("cannot open");
    // A statement that meets another connection's lock retries for up to 10 seconds before it
    // fails as busy.
    sqlite3_busy_timeout(db_, 10000);
    // synchronous and foreign_keys hold per connection, not per file, so each connection has to
    // set them for itself.
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  }
  ~Connection() { sqlite3_close_v2(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A failed open usually still leaves a handle that carries the message; db_ is null only when
  // there was no memory for one. The message belongs to the handle's latest call, so call this
  // before making another.
  [[noreturn]] void Fail(const std::string& what) const {
    throw StoreError("SQLite database " + path_ + ": " + what + ": " +
                     (db_ ? sqlite3_errmsg(db_) : "out of memory"));
  }

  void Exec(std::string_view script) {
    // sqlite3_exec needs a terminated string, which a string_view doesn't promise, hence the copy.
    if (sqlite3_exec(db_, std::string(script).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      Fail("cannot run \"" + std::string(script.substr(0, 60)) + "\"");
  }

  sqlite3* db() const { return db_; }

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

// A prepared statement, reset and unbound when it goes out of use.
class Statement {
 public:
  Statement(Connection& connection, std::string_view text) : connection_(connection) {
    if (sqlite3_prepare_v2(connection.db(), text.data(), static_cast<int>(text.size()), &stmt_,
                           nullptr) != SQLITE_OK)
      connection.Fail("cannot prepare \"" + std::string(text.substr(0, 60)) + "\"");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
  }
  Statement& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive the
    // call.
    Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  // Steps once: true while there is a row to read.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) connection_.Fail("a statement failed");
    return false;
  }
  // SQLite refuses to bind to a statement that has been stepped and not reset, so this comes
  // between two uses of one statement.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. NULL
    // reads as an empty string.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) connection_.Fail("cannot bind a parameter");
  }
  Connection& connection_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Relies on the column order id, time received, skin, reason; a query read through this must
// select them in that order.
StoredReport ReadReport(const Statement& row) {
  return {row.Int(0), row.Int(1), static_cast<int>(row.Int(2)), row.Text(3)};
}

// Runs the outstanding migrations and records them in one transaction, so a failure leaves the
// schema as it was. IMMEDIATE takes the write lock before the version is read, so two processes
// starting together can't both apply the same step.
void Migrate(Connection& db) {
  db.Exec("BEGIN IMMEDIATE");
  try {
    db.Exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
    Statement last(db, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    last.Step();
    std::int64_t done = last.Int(0);
    for (const Migration& migration : Migrations()) {
      // With 2 as the highest version recorded, 1 and 2 are skipped and 3 runs. A new migration
      // therefore needs a number above those already applied.
      if (migration.version <= done) continue;
      db.Exec(migration.sqlite);
      // SQLite takes $1 as a name and numbers parameters by first appearance, not by the digit.
      Statement mark(db, "INSERT INTO schema_migrations (version) VALUES ($1)");
      mark.Bind(1, migration.version).Step();
    }
    db.Exec("COMMIT");
  } catch (...) {
    // Called directly, not through Exec, so that a failing rollback can't replace the error being
    // rethrown.
    sqlite3_exec(db.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Each connection has its own mutex, held for a whole method, so writes queue behind writes and
// reads behind reads, but neither group waits for the other's mutex.
class SqliteStore : public Store {
 public:
  // Migrating in the constructor means the tables exist before a method prepares a statement on
  // them.
  explicit SqliteStore(const std::string& path) : writer_(path), reader_(path) { Migrate(writer_); }

  void Insert(const std::vector<NewReport>& batch) override {
    std::lock_guard lock(writeMutex_);
    writer_.Exec("BEGIN IMMEDIATE");
    try {
      // Prepared once and reused for the whole batch; an exception finalizes it before the handler
      // rolls back.
      Statement insert(writer_, sql::INSERT);
      for (const NewReport& report : batch) {
        insert.Bind(1, report.receivedAtMs)
            .Bind(2, report.skinId)
            .Bind(3, report.reason)
            .Bind(4, report.clientHash)
            .Step();
        insert.Reset();
      }
      writer_.Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(writer_.db(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::vector<OpenSkin> OpenSkins(int limit) override {
    std::lock_guard lock(readMutex_);
    Statement query(reader_, sql::OPEN_SKINS);
    query.Bind(1, limit);
    std::vector<OpenSkin> skins;
    while (query.Step())
      skins.push_back({static_cast<int>(query.Int(0)), query.Int(1), query.Int(2), query.Int(3)});
    return skins;
  }

  std::vector<StoredReport> OpenReportsOf(int skinId, int limit) override {
    // Declared before the statement, the lock is released after the statement is finalized.
    std::lock_guard lock(readMutex_);
    Statement query(reader_, sql::OPEN_REPORTS_OF);
    query.Bind(1, skinId).Bind(2, limit);
    std::vector<StoredReport> found;
    while (query.Step()) found.push_back(ReadReport(query));
    return found;
  }

  std::int64_t MarkReviewed(int skinId, std::int64_t lastId, std::int64_t atMs) override {
    std::lock_guard lock(writeMutex_);
    Statement update(writer_, sql::MARK_REVIEWED);
    update.Bind(1, atMs).Bind(2, skinId).Bind(3, lastId).Step();
    // The count is that of the connection's latest write, so it has to be read while the write
    // lock is still held.
    return sqlite3_changes(writer_.db());
  }

  // The read lock is held while `visit` runs: a visitor that calls a reading method of this store
  // would deadlock, and other readers wait until the last row is done.
  void ForEachReport(const std::function<void(const StoredReport&)>& visit) override {
    std::lock_guard lock(readMutex_);
    Statement query(reader_, sql::ALL_REPORTS);
    while (query.Step()) visit(ReadReport(query));
  }

  bool Healthy() override { return true; }

 private:
  std::mutex writeMutex_;
  Connection writer_;
  std::mutex readMutex_;
  Connection reader_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
  return std::make_unique<SqliteStore>(path);
}

}  // namespace reports
