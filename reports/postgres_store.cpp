// The PostgreSQL store, for several instances on one database. Its password comes from libpq's
// own sources (the password file, PGPASSFILE), never from the address, which shows in the
// process list. Every value travels as a bound parameter.
#include <libpq-fe.h>

#include <memory>
#include <mutex>

#include "reports/schema.h"
#include "reports/store.h"

namespace reports {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Instances that start together take turns at the migrations under this lock.
constexpr const char* MIGRATION_LOCK = "SELECT pg_advisory_xact_lock(7305021)";

// Parses the address without connecting. Both the URL and the key=value form are understood, so a
// password is found in either; an empty one counts as none.
void RefusePasswordInAddress(const std::string& url) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
  if (!options) {
    std::string why = error ? error : "out of memory";
    PQfreemem(error);
    throw StoreError("--database is not a PostgreSQL address: " + why);
  }
  bool hasPassword = false;
  for (PQconninfoOption* o = options; o->keyword; ++o)
    if (std::string_view(o->keyword) == "password" && o->val && *o->val) hasPassword = true;
  // The options belong to libpq, so they are freed before the throw, with the answer already kept
  // in hasPassword.
  PQconninfoFree(options);
  if (hasPassword)
    throw StoreError(
        "--database carries a password, which every user of this machine can read in the "
        "process list: remove it and put it in libpq's password file (~/.pgpass of the "
        "service's user, or the file PGPASSFILE names)");
}

// Owns one libpq connection and turns its failures into StoreError. It has no lock of its own, and
// libpq allows one thread at a time on a connection, so callers hold a mutex around each use.
class Connection {
 public:
  explicit Connection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) Fail("cannot connect");
  }
  ~Connection() { PQfinish(conn_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  [[noreturn]] void Fail(const std::string& what) const {
    // PQconnectdb answers null only when it cannot allocate the connection, hence the fixed text.
    std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw StoreError("PostgreSQL database " + Where() + ": " + what + ": " + message);
  }

  // Runs `text` with `params` bound as text; answers the rows it returned.
  Result Run(std::string_view text, const std::vector<std::string>& params = {}) {
    Reconnect();
    // The pointers refer to the strings in params, which must stay alive until the call returns.
    // None is null, so an empty reason is bound as an empty string, not as NULL.
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    Result result(PQexecParams(conn_, std::string(text).c_str(), static_cast<int>(values.size()),
                               nullptr, values.data(), nullptr, nullptr, 0),
                  &PQclear);
    ExecStatusType status = PQresultStatus(result.get());
    // Statements without rows, such as BEGIN, answer COMMAND_OK, and queries answer TUPLES_OK,
    // even with no rows.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
      Fail("\"" + std::string(text.substr(0, 60)) + "\" failed");
    return result;
  }

  // A script of several statements without parameters (the migrations).
  void Script(std::string_view text) {
    // PQexec takes several statements in one string, which PQexecParams refuses; that is why
    // migrations do not go through Run.
    Result result(PQexec(conn_, std::string(text).c_str()), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK &&
        PQresultStatus(result.get()) != PGRES_TUPLES_OK)
      Fail("\"" + std::string(text.substr(0, 60)) + "\" failed");
  }

  // The result is ignored because this runs while another error is being handled, and that error
  // is the one to report.
  void RollBack() { PQclear(PQexec(conn_, "ROLLBACK")); }
  bool Ok() const { return PQstatus(conn_) == CONNECTION_OK; }

 private:
  // A connection the server dropped (a restart, a fail-over) is opened again at the next use.
  void Reconnect() {
    // PQreset uses the original connection settings. If it fails, the statement that follows fails
    // too and reports it.
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
  }
  std::string Where() const {
    if (!conn_) return "?";
    return std::string(PQdb(conn_) ? PQdb(conn_) : "") + " on " +
           (PQhost(conn_) ? PQhost(conn_) : "") + ":" + (PQport(conn_) ? PQport(conn_) : "");
  }
  PGconn* conn_;
};

// A NULL column reads as empty text, on which stoll throws, so the queries must return a number
// here.
std::int64_t Int(const PGresult* result, int row, int column) {
  return std::stoll(PQgetvalue(result, row, column));
}

// The query must select its columns in the order of StoredReport's fields.
StoredReport ReadReport(const PGresult* result, int row) {
  return {Int(result, row, 0), Int(result, row, 1), static_cast<int>(Int(result, row, 2)),
          std::string(PQgetvalue(result, row, 3), PQgetlength(result, row, 3))};
}

// Brings the schema up to date in one transaction, so a failing migration leaves none of them
// applied. The lock comes before the version is read; otherwise two instances could read the same
// version and both run the same step. COMMIT or ROLLBACK releases it.
void Migrate(Connection& db) {
  db.Script("BEGIN");
  try {
    db.Script(MIGRATION_LOCK);
    db.Script("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
    Result last = db.Run("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    std::int64_t done = Int(last.get(), 0, 0);
    for (const Migration& migration : Migrations()) {
      // With 2 recorded, 1 and 2 are skipped and 3 runs. A new migration needs a number above all
      // earlier ones, or databases already past it will skip it.
      if (migration.version <= done) continue;
      db.Script(migration.postgresql);
      db.Run("INSERT INTO schema_migrations (version) VALUES ($1)",
             {std::to_string(migration.version)});
    }
    db.Script("COMMIT");
  } catch (...) {
    db.RollBack();
    throw;
  }
}

// Writes and reads each have a connection and a mutex, so a long export holds up other reads but
// not the storing of reports.
class PostgresStore : public Store {
 public:
  explicit PostgresStore(const std::string& url) : writer_(url), reader_(url) { Migrate(writer_); }

  // Stores the whole batch or none of it: if the third insert fails, the first two are rolled
  // back. The lock is held to the end so that MarkReviewed cannot run inside this transaction on
  // the same connection.
  void Insert(const std::vector<NewReport>& batch) override {
    std::lock_guard lock(writeMutex_);
    writer_.Run("BEGIN");
    try {
      for (const NewReport& r : batch)
        writer_.Run(sql::INSERT, {std::to_string(r.receivedAtMs), std::to_string(r.skinId),
                                  r.reason, r.clientHash});
      writer_.Run("COMMIT");
    } catch (...) {
      writer_.RollBack();
      throw;
    }
  }

  std::vector<OpenSkin> OpenSkins(int limit) override {
    std::lock_guard lock(readMutex_);
    Result rows = reader_.Run(sql::OPEN_SKINS, {std::to_string(limit)});
    std::vector<OpenSkin> skins;
    for (int i = 0; i < PQntuples(rows.get()); ++i)
      skins.push_back({static_cast<int>(Int(rows.get(), i, 0)), Int(rows.get(), i, 1),
                       Int(rows.get(), i, 2), Int(rows.get(), i, 3)});
    return skins;
  }

  std::vector<StoredReport> OpenReportsOf(int skinId, int limit) override {
    std::lock_guard lock(readMutex_);
    Result rows =
        reader_.Run(sql::OPEN_REPORTS_OF, {std::to_string(skinId), std::to_string(limit)});
    std::vector<StoredReport> found;
    for (int i = 0; i < PQntuples(rows.get()); ++i) found.push_back(ReadReport(rows.get(), i));
    return found;
  }

  std::int64_t MarkReviewed(int skinId, std::int64_t lastId, std::int64_t atMs) override {
    std::lock_guard lock(writeMutex_);
    Result done = writer_.Run(
        sql::MARK_REVIEWED, {std::to_string(atMs), std::to_string(skinId), std::to_string(lastId)});
    // libpq gives the number of affected rows as text, so "3" becomes 3.
    return std::stoll(PQcmdTuples(done.get()));
  }

  // The full result is in memory before the first visit. The read lock is held throughout, so
  // visit must not call a reading method of this store: the mutex is not recursive and would
  // deadlock.
  void ForEachReport(const std::function<void(const StoredReport&)>& visit) override {
    std::lock_guard lock(readMutex_);
    Result rows = reader_.Run(sql::ALL_REPORTS);
    for (int i = 0; i < PQntuples(rows.get()); ++i) visit(ReadReport(rows.get(), i));
  }

  // Run first reopens a dropped connection, so this check can itself bring the reader back. The
  // writer is not tested.
  bool Healthy() override {
    std::lock_guard lock(readMutex_);
    try {
      reader_.Run("SELECT 1");
      return true;
    } catch (const StoreError&) {
      return false;
    }
  }

 private:
  std::mutex writeMutex_;
  Connection writer_;
  std::mutex readMutex_;
  Connection reader_;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url) {
  // Comes first, so an address with a password is refused before any connection is tried.
  RefusePasswordInAddress(url);
  return std::make_unique<PostgresStore>(url);
}

}  // namespace reports
