/*
 * Chooses the database by the address alone: empty means SQLite, a PostgreSQL scheme is passed on
 * whole, and anything else throws.
 */
#include "reports/store.h"

namespace reports {

std::unique_ptr<Store> OpenStore(const std::string& url, const std::string& dataDir) {
  if (url.empty()) return OpenSqliteStore(dataDir + "/reports.sqlite3");
  if (url.starts_with("postgresql://") || url.starts_with("postgres://"))
    return OpenPostgresStore(url);
  throw StoreError("--database: only postgresql:// addresses are known (leave it out for SQLite)");
}

}  // namespace reports
