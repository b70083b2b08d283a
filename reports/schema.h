// The schema both databases share, as numbered migrations: a database records the last one it
// ran and runs the later ones at start-up, each in its own transaction. Append; never edit one
// that has shipped.
#pragma once

#include <string_view>
#include <vector>

namespace reports {

struct Migration {
  int version;
  std::string_view sqlite;
  std::string_view postgresql;
};

const std::vector<Migration>& Migrations();

// The queries, in the one placeholder form both databases read ($1, $2, ... in order).
namespace sql {
constexpr std::string_view INSERT =
    "INSERT INTO reports (received_at_ms, skin_id, reason, client_hash) VALUES ($1, $2, $3, $4)";
constexpr std::string_view OPEN_SKINS =
    "SELECT skin_id, COUNT(*), MAX(received_at_ms), MAX(id) FROM reports "
    "WHERE reviewed_at_ms IS NULL GROUP BY skin_id ORDER BY COUNT(*) DESC, MAX(id) DESC LIMIT $1";
constexpr std::string_view OPEN_REPORTS_OF =
    "SELECT id, received_at_ms, skin_id, reason FROM reports "
    "WHERE skin_id = $1 AND reviewed_at_ms IS NULL ORDER BY id DESC LIMIT $2";
constexpr std::string_view MARK_REVIEWED =
    "UPDATE reports SET reviewed_at_ms = $1 "
    "WHERE skin_id = $2 AND id <= $3 AND reviewed_at_ms IS NULL";
constexpr std::string_view ALL_REPORTS =
    "SELECT id, received_at_ms, skin_id, reason FROM reports ORDER BY id";
}  // namespace sql

}  // namespace reports
