/*
 * Lists the migrations in ascending order, each worded for SQLite and for PostgreSQL; the partial
 * index covers unreviewed rows only.
 */
#include "reports/schema.h"

namespace reports {

const std::vector<Migration>& Migrations() {
  // Built on the first call and kept until the process ends, so the returned reference stays
  // valid.
  static const std::vector<Migration> migrations = {
      {1,
       "CREATE TABLE reports (id INTEGER PRIMARY KEY, received_at_ms BIGINT NOT NULL,"
       " skin_id INTEGER NOT NULL, reason TEXT NOT NULL, client_hash TEXT NOT NULL,"
       " reviewed_at_ms BIGINT);"
       "CREATE INDEX reports_open ON reports (skin_id, id) WHERE reviewed_at_ms IS NULL;",
       "CREATE TABLE reports (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
       " received_at_ms BIGINT NOT NULL, skin_id INTEGER NOT NULL, reason TEXT NOT NULL,"
       " client_hash TEXT NOT NULL, reviewed_at_ms BIGINT);"
       "CREATE INDEX reports_open ON reports (skin_id, id) WHERE reviewed_at_ms IS NULL;"},
  };
  return migrations;
}

}  // namespace reports
